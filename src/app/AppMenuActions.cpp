#include "app/App.h"

bool App::Event_AppleEventReceived(const AppleEvent&, const QString&, const QString&) {
    return false;
}

bool App::About_Action() {
    showMessage(QStringLiteral("Kestrola v") + ShortVersion(), QString());
    return true;
}

bool App::Preferences_Action() {
    showMessage(ltMenuPrefs(), QString());
    return true;
}
