#include "platform/OneLineField.h"

#include "platform/ControlCharacters.h"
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
        const QString line = fieldText(input);
        if (line != input) {
            position = int(std::min(fieldText(input.left(position)).size(), line.size()));
            input = line;
        }
        return Acceptable;
    }

  private:
    // One line as a preset field holds it, and a tab a blank too: a one-line field shows none.
    static QString fieldText(const QString& text) {
        return platform::controlsAsBlanks(presets::oneLine(text));
    }
};

} // namespace

void keepOnOneLine(QLineEdit* field) {
    field->setValidator(new OneLineValidator(field));
}
