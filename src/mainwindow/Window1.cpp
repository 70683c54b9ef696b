#include "mainwindow/Window1.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "mainwindow/ControlEvents.h"
#include "mainwindow/DesignedGeometry.h"
#include "mainwindow/ListBox.h"
#include "platform/SharedInstance.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

Window1* Window1Instance() {
    return platform::SharedInstance<Window1>::get();
}

Window1::Window1() {
    Layout();
    CreateControls();
    resize(minimumSizeHint());
}

Window1::~Window1() {
    // Qt takes the controls down after this part of the window is gone; no handler may run then.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    for (ControlEvents* events : findChildren<ControlEvents*>())
        events->clear();
    for (ListBox* list : findChildren<ListBox*>())
        list->clearCellEvents();
}

void Window1::Layout() {
    setObjectName(QStringLiteral("Window1"));
    MenuBar1Instance()->attachTo(menuBar());
    setWindowTitle(QStringLiteral("Kestrola"));
    // Sizes are those of the area below the menu bar and the toolbar; the window adds what they take.
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("Window1Content"));
    m_content->setMinimumSize(DesignedSize);
    m_content->setMaximumSize(32000, 32000);
    m_content->resize(DesignedSize);
    setCentralWidget(m_content);
    m_contentGeometry = new DesignedGeometry(
        m_content, [] { return QPoint(0, 0); }, [this] { return m_content->size() - DesignedSize; });
}

void Window1::CreateControls() {
    createFrame();
    createGeneralInfoPage();
    createDatesAndTimesPage();
    createKeywordsAndGeotagsPage();
    createCameraPage();
    createOtherTagsPage();
}

void Window1::runOpening() {
    runControlOpenings();
    Event_Opening();
}

void Window1::runControlOpenings() {
    for (const auto& opening : m_openingHandlers)
        opening();
}

void Window1::closeEvent(QCloseEvent* event) {
    if (const App* app = AppInstance(); app && app->isProcessing) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    Event_Closing();
    platform::markClosed(this);
}

QMenuBar* Window1::shownMenuBar() const {
    return menuBar();
}
