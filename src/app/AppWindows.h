#pragma once

#include "platform/Registered.h"

#include <QString>

namespace batch {
class BatchView;
}

// The windows as the application object uses them. They live in folders above it, so it reaches them
// only through this interface, which the window side registers at start-up. Each call that concerns
// the main window reaches the one main window, made when there is none.
class AppWindows {
  public:
    virtual ~AppWindows() = default;

    // --- The main window ------------------------------------------------------------------------
    virtual void showMainWindow() = 0;
    // The file list's empty state: the hint to drag files onto it.
    virtual void showEmptyFileList() = 0;
    // The list of the application object's files, and their number in the status line.
    virtual void showFileList() = 0;
    virtual void showStatus(const QString& text) = 0;
    // The fields back to a new batch's state.
    virtual void resetFormFields() = 0;
    virtual QString keywords() = 0;
    virtual void setKeywords(const QString& text) = 0;
    virtual void setRemoveKeywords(bool remove) = 0;
    // The main window as the batch run's view.
    virtual batch::BatchView& batchView() = 0;

    // --- The other windows ----------------------------------------------------------------------
    virtual void showAboutModal() = 0;
    virtual void showPreferencesModal() = 0;
    virtual void closePreviews() = 0;
};

using RegisteredAppWindows = platform::Registered<AppWindows>;

// The start-up hands over the windows once; they must outlive every use. Null takes them back.
void registerAppWindows(AppWindows* windows);
// The registered windows. Throws std::logic_error when none were registered, so that a missing
// registration shows at its first use.
inline AppWindows& appWindows() {
    return RegisteredAppWindows::get();
}
