#include "app/App.h"

void App::GetPathExiftool(const QString&) {}
void App::GetPathFfmpeg(const QString&) {}
void App::GetPathLibraw(const QString&) {}
