/*
 * Asks for a file through Qt's dialog, or through the function in one process-wide slot when that
 * holds one.
 */
#include "platform/OpenFileDialog.h"

#include <QDir>
#include <QFileDialog>

namespace platform {

namespace {
OverridableValue<OpenFileAnswer>& answerSlot() {
    // Starts as an empty function, which tests false in chooseOpenFile().
    static OverridableValue<OpenFileAnswer> answer{OpenFileAnswer()};
    return answer;
}
} // namespace

ScopedOverride<OpenFileAnswer> overrideOpenFileAnswerForTesting(OpenFileAnswer answer) {
    return {answerSlot(), std::move(answer)};
}

QString chooseOpenFile(QWidget* parent) {
    const OpenFileAnswer& answer = answerSlot().value();
    const QString chosen =
        answer ? answer(parent) : QFileDialog::getOpenFileName(parent, QString(), QString(), QString());
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen);
}

} // namespace platform
