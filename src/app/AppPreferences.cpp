#include "app/App.h"

void App::Preferences(const QString&) {}
