#pragma once

class App;

// Shows the wait pointer for as long as it lives. The standard pointer comes back on every way out,
// also when the work in between fails.
class WaitCursor {
  public:
    explicit WaitCursor(App& app);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    App& m_app;
};
