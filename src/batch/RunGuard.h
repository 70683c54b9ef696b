#pragma once

#include <QPointer>

class App;
class Window1;

namespace batch {

// Holds the program in its "batch run under way" state for as long as it lives: App::isProcessing
// set and the wait pointer shown. However the run ends, normally, after its checks or by a failure
// part-way, it closes the progress note, clears isProcessing, shows the standard pointer again and
// repaints the main window.
class RunGuard {
  public:
    RunGuard(App& app, Window1& window);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    // "Processing..." without an OK button; the run goes on while it shows.
    void showProgressNote();

  private:
    App& m_app;
    QPointer<Window1> m_window;
    bool m_progressNoteShown = false;
};

// Shows "Processing..." without an OK button and returns at once.
void showProgressNote(App& app);

} // namespace batch
