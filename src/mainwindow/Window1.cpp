#include "mainwindow/Window1.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "platform/ControlEvents.h"
#include "platform/DesignedGeometry.h"
#include "platform/ListBox.h"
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
    unbindHandlers();
}

void Window1::unbindHandlers() {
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
    // A closed window reacts to nothing more, also not to the focus leaving its fields as it goes
    // (which may come later, from the desktop): a handler run now would find no open window and
    // make a new one, whose opening empties the file list.
    unbindHandlers();
    Event_Closing();
    // Hidden while it is still the window that Window1Instance() hands out.
    hide();
    platform::markClosed(this);
}

QMenu* Window1::createPopupMenu() {
    return nullptr;
}

QMenuBar* Window1::shownMenuBar() const {
    return menuBar();
}
