#include "platform/SharedDialog.h"
#include "platform/SharedInstance.h"

#include <QCloseEvent>
#include <gtest/gtest.h>

namespace {

// A shared dialog that may refuse to close, as the map and preferences dialogs refuse the window
// manager's close.
class Refusable : public platform::SharedDialog {
  public:
    bool refuse = false;

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (refuse) {
            event->ignore();
            return;
        }
        SharedDialog::closeEvent(event);
    }
};

} // namespace

// Its accessor makes a new dialog after any accepted close, also of one that was never shown, and
// keeps a dialog whose close was refused.
TEST(SharedDialog, AnAcceptedCloseCountsAsClosedShownOrNot) {
    for (const bool shown : {false, true})
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(shown ? "shown" : "never shown");
            SCOPED_TRACE(refused ? "close refused" : "close accepted");
            Refusable dialog;
            dialog.refuse = refused;
            if (shown)
                dialog.show();
            dialog.close();
            EXPECT_EQ(platform::isOpen(&dialog), refused);
        }
}
