/*
 * Builds the main window's frame and wires its events. createFrame places its controls, apart from
 * the toolbar, through one ControlMaker, which gives them names, tab numbers and anchors, and it
 * links the tab order at the end. Signals reach the window's handler methods through
 * handlerbinding::run, under the handler's name. pageGeometry later supplies the geometry for the
 * contents of a tab page; it reads TabPanel1 and its pages, so createFrame has to run first.
 */
#include "app/Toolbar1.h"
#include "mainwindow/DesignColours.h"
#include "mainwindow/Window1Bindings.h"
#include "platform/ControlMaker.h"
#include "platform/DesignedGeometry.h"
#include "platform/ListBox.h"
#include "platform/StatusLine.h"
#include "texts/AppTexts.h"

#include <QLabel>
#include <QTabWidget>

namespace {
constexpr QRect TabPanelDesigned(20, 280, 725, 340);
// Without the top edge, anchoredRect widens a control and moves it down but keeps its height:
// growth of 100 by 50 turns the tab panel's 725 by 340 at y 280 into 825 by 340 at y 330.
constexpr Qt::Edges LeftRightBottom = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
} // namespace

// The file list, the status line with the version label, the toolbar and the tab panel.
void Window1::createFrame() {
    ControlMaker make(m_content, m_contentGeometry);

    ProcInfo = make.adopt(new StatusLine(m_content), "ProcInfo", {20, 261, 686, 20}, 1, LeftRightBottom);
    setTextColour(ProcInfo, designcolours::statusLine());
    QFont italic = ProcInfo->font();
    italic.setItalic(true);
    ProcInfo->setFont(italic);

    Toolbar11 = new Toolbar1(this);
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Toolbar11);
    connect(Toolbar11, &Toolbar1::Pressed, this, [this](QAction* item) {
        handlerbinding::run("Toolbar11_Pressed", [&] { Toolbar11_Pressed(Toolbar11, item); });
    });

    TabPanel1 = make.adopt(new QTabWidget(m_content), "TabPanel1", TabPanelDesigned, 3, LeftRightBottom);
    const QString captions[] = {AppTexts::ltPanelTitle1(), AppTexts::ltPanelTitle2(),
                                AppTexts::ltPanelTitle3(), AppTexts::ltPanelTitle4(),
                                AppTexts::ltPanelTitle5()};
    for (const QString& caption : captions)
        TabPanel1->addTab(new QWidget, caption);
    // Connected only after the pages are in: adding the first tab already raises currentChanged,
    // and the handler would then run in the middle of the construction.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] {
        handlerbinding::run("TabPanel1_PanelChanged", [&] { TabPanel1_PanelChanged(TabPanel1); });
    });

    // Starts 3 pixels after the status line's designed end (20 + 686 = 706). It moves right by the
    // same amount as the status line widens, so the gap stays.
    lblVersion = make.label("lblVersion", QStringLiteral("v10"), {709, 261, 36, 20}, 2,
                            designcolours::versionLabel(), Qt::RightEdge | Qt::BottomEdge);

    FileList = make.listBox("FileList", {20, 20, 725, 238}, 0);
    FileList->setColumnCount(1);
    FileList->setHeaderHidden(true);
    FileList->setDefaultRowHeight(20);
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileList->setDropIndicatorShown(true);
    bindFileListEvents();

    // Must follow the last control, since only controls already made are linked. The tab numbers
    // decide the order, so FileList (0) comes first although it is made last.
    make.chainTabOrder();
}

void Window1::bindFileListEvents() {
    bindKeyDown(FileList, KST_HANDLER(FileList_KeyDown));
    ControlEvents* events = ControlEvents::of(FileList);
    events->mouseEnter = [this] {
        handlerbinding::run("FileList_MouseEnter", [&] { FileList_MouseEnter(FileList); });
    };
    events->mouseExit = [this] {
        handlerbinding::run("FileList_MouseExit", [&] { FileList_MouseExit(FileList); });
    };
    events->doublePressed = [this] {
        handlerbinding::run("FileList_DoublePressed", [&] { FileList_DoublePressed(FileList); });
    };
}

// The controls of a page keep their designed window positions: the page's origin is where it lies
// inside the tab panel, counted from the panel's designed place, and the page grows with the panel.
DesignedGeometry* Window1::pageGeometry(int page) {
    // Fills the list in tab order up to the page asked for, so that its index equals the tab
    // index: asking for page 2 first makes 0, 1 and 2. page must be the index of an existing tab,
    // because widget() gives null for others.
    while (m_pageGeometries.size() <= page) {
        QWidget* pageWidget = TabPanel1->widget(m_pageGeometries.size());
        m_pageGeometries.append(new DesignedGeometry(
            pageWidget,
            [this, pageWidget] {
                // Worked out at each call, as the page's place depends on the current layout. A
                // page lying at (2, 30) in the panel has the origin (22, 310), so a control
                // designed at (40, 350) lands at (18, 40) on the page.
                return TabPanelDesigned.topLeft() + pageWidget->mapTo(TabPanel1, QPoint(0, 0));
            },
            [this] { return TabPanel1->size() - TabPanelDesigned.size(); }));
    }
    return m_pageGeometries.at(page);
}
