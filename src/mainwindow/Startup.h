#pragma once

// The program's start-up: sets up the media file types, hands the windows to the application object,
// sets up the application object with its version data and menu bar, binds the About and Preferences
// items, then runs the event loop. The map viewer comes from its module when the map is first opened.
// The command line is not read. Returns the process exit code.
int RunProgram();

void StartupInit();
void InitMediaFileTypes();
void CreateAppObject();
void BindMenuHandlers();
void OpenDefaultWindow();
// An error that ends an action is shown to the user through the message dialog.
void InstallErrorReporter();
