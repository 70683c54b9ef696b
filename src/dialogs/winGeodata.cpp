#include "dialogs/winGeodata.h"

#include "app/FixedDialogFrame.h"
#include "platform/ExceptionGuard.h"
#include "platform/HtmlViewer.h"
#include "platform/SharedInstance.h"
#include "texts/AppTexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {
// No exception leaves a handler: the user is told, and Qt's own code around the handler is not unwound.
std::function<void()> guardedHandler(std::function<void()> body) {
    return [body = std::move(body)] { platform::guarded(body); };
}
} // namespace

winGeodata* winGeodataInstance() {
    return platform::SharedInstance<winGeodata>::get();
}

winGeodata::winGeodata() {
    Layout();
    CreateControls();
}

void winGeodata::Layout() {
    setObjectName(QStringLiteral("winGeodata"));
    setWindowTitle(QStringLiteral("GeoTag"));
    // A title bar without close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    MenuBar = makeFixedDialogFrame(this, QStringLiteral("winGeodataContent"), DesignedSize).menuBar;

    // Unlike the other windows, the map opens in the middle of the main screen.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void winGeodata::CreateControls() {
    CreateControls0();
}

QPushButton* winGeodata::makeButton(QWidget* content, const char* name, const QString& caption,
                                    const QRect& rect) {
    auto* button = new QPushButton(caption, content);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    // No button is the default or the cancel button: Return and Escape press none of them.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void winGeodata::CreateControls0() {
    QWidget* content = findChild<QWidget*>(QStringLiteral("winGeodataContent"));
    BtnGet3 = makeButton(content, "BtnGet3", AppTexts::ltGetCoords(), {452, 533, 168, 20});
    BtnCancel3 = makeButton(content, "BtnCancel3", AppTexts::ltCancel(), {20, 533, 90, 20});
    BtnSetPref3 = makeButton(content, "BtnSetPref3", AppTexts::ltSetStartup(), {122, 533, 180, 20});
    map = platform::makeHtmlViewer(content);
    map->setObjectName(QStringLiteral("map"));
    map->setGeometry(20, 20, 600, 500);
    map->setFocusPolicy(Qt::StrongFocus);

    setTabOrder(map, BtnGet3);
    setTabOrder(BtnGet3, BtnCancel3);
    setTabOrder(BtnCancel3, BtnSetPref3);

    connect(BtnGet3, &QPushButton::clicked, this, guardedHandler([this] { BtnGet3_Pressed(BtnGet3); }));
    connect(BtnCancel3, &QPushButton::clicked, this,
            guardedHandler([this] { BtnCancel3_Pressed(BtnCancel3); }));
    connect(BtnSetPref3, &QPushButton::clicked, this,
            guardedHandler([this] { BtnSetPref3_Pressed(BtnSetPref3); }));
    connect(map, &platform::HtmlViewer::Opening, this, guardedHandler([this] { map_Opening(map); }));
    connect(map, &platform::HtmlViewer::Error, this,
            [this](const QString& message) { platform::guarded([&] { map_Error(map, message); }); });
}

void winGeodata::Close() {
    close();
}

void winGeodata::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept(); // the dialog closes only through its buttons
        return;
    default:
        SharedDialog::keyPressEvent(event);
    }
}

void winGeodata::closeEvent(QCloseEvent* event) {
    // The window manager's close (the title bar has no close button, but a key or the task bar can
    // ask) is refused; the buttons and quitting the program close the dialog.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    SharedDialog::closeEvent(event);
}
