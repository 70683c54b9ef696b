#include "app/App.h"

void App::processBatch() {}
