/*
 * Takes in documents handed over by the system and opens the About and Preferences windows through
 * the AppWindows interface.
 */
#include "app/App.h"
#include "app/AppWindows.h"

bool App::Event_AppleEventReceived(const AppleEvent& event, const QString& eventClass,
                                   const QString& eventId) {
    // Refusing during a run keeps theFiles from changing under it.
    if (isProcessing || eventClass.compare(QStringLiteral("aevt"), Qt::CaseInsensitive) != 0 ||
        eventId.compare(QStringLiteral("odoc"), Qt::CaseInsensitive) != 0)
        return false;
    if (!event.documents)
        return true;
    // New paths join the present ones and the whole list is sorted; duplicates stay and count.
    theFiles << *event.documents;
    theFiles.sort();
    AppWindows& windows = appWindows();
    windows.showFileList();
    windows.showStatus(ltNumFilRead() + QStringLiteral(" : ") + QString::number(theFiles.size()) +
                       QStringLiteral("."));
    return true;
}

bool App::About_Action() {
    appWindows().showAboutModal();
    return true;
}

bool App::Preferences_Action() {
    appWindows().showPreferencesModal();
    return true;
}
