#include "about/winSplash.h"
#include "app/App.h"
#include "dialogs/winPrefs.h"
#include "mainwindow/Window1.h"

#include <QLabel>

bool App::Event_AppleEventReceived(const AppleEvent& event, const QString& eventClass,
                                   const QString& eventId) {
    if (isProcessing || eventClass.compare(QStringLiteral("aevt"), Qt::CaseInsensitive) != 0 ||
        eventId.compare(QStringLiteral("odoc"), Qt::CaseInsensitive) != 0)
        return false;
    if (!event.documents)
        return true;
    theFiles << *event.documents;
    theFiles.sort();
    Window1* window = Window1Instance();
    window->showFileList();
    window->ProcInfo->setText(ltNumFilRead() + QStringLiteral(" : ") + QString::number(theFiles.size()) +
                              QStringLiteral("."));
    return true;
}

bool App::About_Action() {
    winSplashInstance()->ShowModal();
    return true;
}

bool App::Preferences_Action() {
    winPrefsInstance()->ShowModal();
    return true;
}
