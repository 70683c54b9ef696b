#include "app/App.h"
#include "mainwindow/Window1.h"

void App::initSidebar() {}

void App::initFields(const QString&) {
    initSidebar();
    theFiles.clear();
    Window1Instance()->showFileList();
}
