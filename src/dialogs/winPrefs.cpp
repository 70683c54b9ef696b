#include "dialogs/winPrefs.h"

#include "app/FixedDialogFrame.h"
#include "platform/ChoiceBox.h"
#include "platform/ControlEvents.h"
#include "platform/DesignedGeometry.h"
#include "platform/ExceptionGuard.h"
#include "platform/HandlerTrace.h"
#include "platform/SharedInstance.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

winPrefs* winPrefsInstance() {
    return platform::SharedInstance<winPrefs>::get();
}

winPrefs::winPrefs() {
    Layout();
    CreateControls();
}

winPrefs::~winPrefs() {
    // Qt takes the controls down after this part of the dialog is gone; no handler may run then.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    for (ControlEvents* events : findChildren<ControlEvents*>())
        events->clear();
}

void winPrefs::Layout() {
    setObjectName(QStringLiteral("winPrefs"));
    setWindowTitle(QStringLiteral("Untitled"));
    // A title bar with a minimise button only; the dialog keeps its size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);

    m_content = makeFixedDialogFrame(this, QStringLiteral("winPrefsContent"), DesignedSize).content;
}

void winPrefs::CreateControls() {
    CreateControls0();
    CreateControls1();
    chainFocusOrder();
}

// The controls of a container keep the places they were designed at in the area below the menu bar.
DesignedGeometry* winPrefs::geometryOf(QWidget* container) {
    DesignedGeometry*& geometry = m_geometries[container];
    if (!geometry)
        geometry = new DesignedGeometry(
            container, [this, container] { return container->mapTo(m_content, QPoint(0, 0)); },
            [] { return QSize(0, 0); });
    return geometry;
}

QMenuBar* winPrefs::shownMenuBar() const {
    return findChild<QMenuBar*>(QStringLiteral("MenuBar1"), Qt::FindDirectChildrenOnly);
}

std::function<void()> winPrefs::handler(const char* name, std::function<void()> body) {
    return [name, body = std::move(body)] {
        const auto running = handlertrace::record(name);
        platform::guarded(body);
    };
}

QList<PopupMenu*> winPrefs::datePlaces() const {
    return {prefDate1, prefDate2, prefDate3, prefDate4, prefDate5, prefDate6, prefDate7};
}

QList<PopupMenu*> winPrefs::numberPlaces() const {
    return {prefSeq1, prefSeq2, prefSeq3, prefSeq4, prefSeq5, prefSeq6, prefSeq7, prefSeq8};
}

// Escape and the dialog's own close requests end here: only Save and Cancel close the dialog.
void winPrefs::reject() {}

void winPrefs::closeEvent(QCloseEvent* event) {
    // The window manager's close is refused; a close that the program asks for (Exit) is obeyed.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    closeDialog();
    event->accept();
}

void winPrefs::closeDialog() {
    done(QDialog::Rejected);
}
