#include "app/App.h"

#include <QApplication>
#include <QCursor>

namespace {
App* g_app = nullptr;
}

App* AppInstance() {
    return g_app;
}

App::App() {
    g_app = this;
}

App::~App() {
    if (g_app == this)
        g_app = nullptr;
}

QString App::LongVersion() {
    return ShortVersion() + QStringLiteral(" - Copyright 2026 the Kestrola developers");
}

void App::AllowAutoQuit(bool allow) {
    QApplication::setQuitOnLastWindowClosed(allow);
}

void App::DoEvents(int milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}

void App::setWaitCursor(bool wait) {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (wait)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

bool App::waitCursorShown() const {
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

void App::Quit(int exitCode) {
    // The opening runs inside the event loop, so the request reaches it; callers check
    // quitRequested() to stop their own remaining steps.
    m_quitRequested = true;
    m_exitCode = exitCode;
    QCoreApplication::quit();
}
