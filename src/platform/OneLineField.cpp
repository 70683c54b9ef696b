#include "platform/OneLineField.h"

#include "platform/PresetEntry.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// A validator may change the text it is given; the field then takes the changed text.
class OneLineValidator : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        const QString line = presets::oneLine(input);
        if (line != input) {
            position = int(std::min(presets::oneLine(input.left(position)).size(), line.size()));
            input = line;
        }
        return Acceptable;
    }
};

} // namespace

void keepOnOneLine(QLineEdit* field) {
    field->setValidator(new OneLineValidator(field));
}
