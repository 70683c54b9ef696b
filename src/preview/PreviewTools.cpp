/*
 * Runs each command to its end in a shell of its own and reports output, time-out and exit code
 * together. The member shell serves as the source of the time-out, which is fixed at construction,
 * so an override must be in place before that.
 */
#include "preview/PreviewTools.h"

namespace {

platform::OverridableValue<int>& timeOutForTesting() {
    static platform::OverridableValue<int> milliseconds{0};
    return milliseconds;
}

std::function<void(const PreviewTools::Command&)>& observer() {
    static std::function<void(const PreviewTools::Command&)> told;
    return told;
}

} // namespace

PreviewTools::PreviewTools() {
    const int timeOut = timeOutForTesting().value();
    m_shell.setTimeOut(timeOut > 0 ? timeOut : kTimeOutMs);
}

PreviewTools::Run PreviewTools::run(const Command& command) {
    // With a new shell, one command's output file cannot carry over to the next.
    platform::Shell shell;
    shell.setTimeOut(m_shell.timeOut());
    if (!command.outputFile.isEmpty())
        shell.setStandardOutputNewFile(command.outputFile);
    shell.execute(command.program, command.arguments);
    if (observer())
        observer()(command);
    return {shell.result(), shell.timedOut(), shell.errorCode()};
}

platform::ScopedOverride<int> PreviewTools::overrideTimeOutForTesting(int milliseconds) {
    return {timeOutForTesting(), milliseconds};
}

void PreviewTools::setObserver(std::function<void(const Command&)> told) {
    observer() = std::move(told);
}
