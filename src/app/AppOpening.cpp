#include "app/App.h"
#include "mainwindow/Window1.h"

void App::Event_Opening() {
    errMsg.clear();
    AllowAutoQuit(true);
    Window1Instance()->show();
}
