/*
 * Empties the file list and closes the previews; only ResetMode::All also resets the form fields.
 */
#include "app/App.h"
#include "app/AppWindows.h"

void App::initSidebar() {
    appWindows().closePreviews();
}

void App::initFields(ResetMode mode) {
    initSidebar();
    theFiles.clear();
    AppWindows& windows = appWindows();
    windows.showEmptyFileList();
    if (mode == ResetMode::All)
        windows.resetFormFields();
}
