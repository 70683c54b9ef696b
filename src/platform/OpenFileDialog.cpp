#include "platform/OpenFileDialog.h"

#include <QDir>
#include <QFileDialog>

namespace platform {

namespace {
OpenFileAnswer& answerSlot() {
    static OpenFileAnswer answer;
    return answer;
}
} // namespace

void setOpenFileAnswerForTesting(OpenFileAnswer answer) {
    answerSlot() = std::move(answer);
}

QString chooseOpenFile(QWidget* parent) {
    const QString chosen = answerSlot()
                               ? answerSlot()(parent)
                               : QFileDialog::getOpenFileName(parent, QString(), QString(), QString());
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen);
}

} // namespace platform
