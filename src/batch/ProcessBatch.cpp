/*
 * Runs one batch with a BatchRun that lives for this call; the window must exist by then, as its
 * pointer is dereferenced.
 */
#include "app/App.h"
#include "batch/BatchRun.h"
#include "mainwindow/Window1.h"

void App::processBatch() {
    batch::BatchRun(*this, *Window1Instance()).run();
}
