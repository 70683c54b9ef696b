#include "app/App.h"
#include "app/AppBatchHost.h"
#include "app/AppWindows.h"
#include "batch/BatchRun.h"

void App::processBatch() {
    // One run at a time: a run lets events through once per file, and those must not start another.
    if (isProcessing)
        return;
    AppBatchHost host(*this);
    batch::BatchRun(appWindows().batchView(), host).run();
}
