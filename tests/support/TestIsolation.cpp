#include "support/TestIsolation.h"

#include "platform/ExceptionGuard.h"
#include "platform/HandlerTrace.h"
#include "platform/ModalSeam.h"
#include "platform/TestingOverride.h"

#include <QApplication>
#include <QDir>
#include <QMenu>

namespace {

void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Windows that a test left open. Hidden menus are not windows of their own: the menu bar owns them.
QList<QWidget*> leftoverWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const bool menu = qobject_cast<QMenu*>(widget) != nullptr;
        if (widget->isVisible() ||
            (!menu && widget->isWindow() && widget->testAttribute(Qt::WA_DeleteOnClose)))
            windows << widget;
    }
    return windows;
}

} // namespace

void TestIsolation::OnTestStart(const ::testing::TestInfo&) {
    m_workingFolder = QDir::currentPath();
}

void TestIsolation::OnTestEnd(const ::testing::TestInfo&) {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    deleteClosedWindows();
    // Deleted, not closed: the application object they would ask on closing may be gone already.
    for (QWidget* window : leftoverWindows())
        delete window;
    deleteClosedWindows();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QApplication::setQuitOnLastWindowClosed(true);
    QDir::setCurrent(m_workingFolder);
    platform::ModalSeam::reset();
    platform::setUnhandledErrorReporter({});
    platform::resetTestingOverrides();
    handlertrace::setActive(false);
}
