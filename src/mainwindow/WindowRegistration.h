#pragma once

// Hands the program's windows to the application object (see app/AppWindows.h). The program's start-up
// and every test program call it once, before anything reaches for a window.
void registerWindows();
