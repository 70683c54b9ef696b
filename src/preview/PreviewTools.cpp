#include "preview/PreviewTools.h"

namespace {

int g_timeOutForTesting = 0;

std::function<void(const PreviewTools::Command&)>& observer() {
    static std::function<void(const PreviewTools::Command&)> told;
    return told;
}

} // namespace

PreviewTools::PreviewTools() {
    m_shell.setTimeOut(g_timeOutForTesting > 0 ? g_timeOutForTesting : kTimeOutMs);
}

PreviewTools::Run PreviewTools::run(const Command& command) {
    platform::Shell shell;
    shell.setTimeOut(m_shell.timeOut());
    if (!command.outputFile.isEmpty())
        shell.setStandardOutputNewFile(command.outputFile);
    shell.execute(command.program, command.arguments);
    if (observer())
        observer()(command);
    return {shell.result(), shell.timedOut()};
}

void PreviewTools::setTimeOutForTesting(int milliseconds) {
    g_timeOutForTesting = milliseconds;
}

void PreviewTools::setObserver(std::function<void(const Command&)> told) {
    observer() = std::move(told);
}
