#pragma once

namespace batch {

class BatchHost;
class BatchView;

// Holds the program in its "batch run under way" state for as long as it lives: the host's run
// state set and the wait pointer shown. However the run ends, normally, after its checks or by a
// failure part-way, it closes the progress note, clears the run state, shows the standard pointer
// again and lets the view show itself anew.
class RunGuard {
  public:
    RunGuard(BatchHost& host, BatchView& view);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    // "Processing..." without an OK button; the run goes on while it shows.
    void showProgressNote();

  private:
    BatchHost& m_host;
    BatchView& m_view;
    bool m_progressNoteShown = false;
};

} // namespace batch
