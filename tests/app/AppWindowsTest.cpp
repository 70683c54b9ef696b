#include "app/AppWindows.h"
#include "app/App.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Takes the registered windows away for one test and hands them back afterwards.
class WithoutRegisteredWindows {
  public:
    WithoutRegisteredWindows() : m_registered(&appWindows()) { registerAppWindows(nullptr); }
    ~WithoutRegisteredWindows() { registerAppWindows(m_registered); }

  private:
    AppWindows* m_registered;
};

} // namespace

// A program part that forgot to register the windows stops at its first window use with a plain
// error, rather than reaching through a null pointer.
TEST(AppWindows, AWindowUseBeforeRegistrationThrows) {
    App app;
    WithoutRegisteredWindows unregistered;
    EXPECT_THROW(app.About_Action(), std::logic_error);
    EXPECT_THROW(app.Preferences_Action(), std::logic_error);
    EXPECT_THROW(app.initFields(ResetMode::All), std::logic_error);
    EXPECT_THROW(app.arrangeKeywords(), std::logic_error);
}
