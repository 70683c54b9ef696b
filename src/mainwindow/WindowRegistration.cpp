/*
 * Connects the windows to code that knows them only through interfaces. ProgramWindows forwards
 * the application's calls to the window concerned, and registerWindows installs it together with
 * three finders that present the main window as a preset window, a preview anchor and a dialog
 * window. The finders also ask for the window when they are called, so no pointer to a closed one
 * is kept here.
 */
#include "mainwindow/WindowRegistration.h"

#include "about/winSplash.h"
#include "app/AppWindows.h"
#include "dialogs/winPrefs.h"
#include "mainwindow/FormReset.h"
#include "mainwindow/Window1.h"
#include "preview/PreviewWindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Each call asks for the main window anew: it is made again after it was closed.
class ProgramWindows final : public AppWindows {
  public:
    void showMainWindow() override { Window1Instance()->show(); }
    void showEmptyFileList() override { formreset::showEmptyFileList(Window1Instance()->FileList); }
    void showFileList() override { Window1Instance()->showFileList(); }
    void showStatus(const QString& text) override { Window1Instance()->ProcInfo->setText(text); }
    void resetFormFields() override { formreset::resetFormFields(Window1Instance()); }
    QString keywords() override { return Window1Instance()->EditKeyword->toPlainText(); }
    void setKeywords(const QString& text) override { Window1Instance()->EditKeyword->setPlainText(text); }
    void setRemoveKeywords(bool remove) override { Window1Instance()->CheckBoxRemove->setChecked(remove); }
    // Callers should ask again rather than keep the reference: it does not follow to the new
    // window after the main window was closed and made again.
    batch::BatchView& batchView() override { return *Window1Instance(); }

    void showAboutModal() override { winSplashInstance()->ShowModal(); }
    void showPreferencesModal() override { winPrefsInstance()->ShowModal(); }
    void closePreviews() override { closeAllPreviews(); }
};

} // namespace

void registerWindows() {
    // Static because its address is handed on and has to stay valid after this function returns.
    static ProgramWindows windows;
    registerAppWindows(&windows);
    presets::RegisteredPresetWindow::setFinder([]() -> presets::PresetWindow* { return Window1Instance(); });
    RegisteredPreviewAnchor::setFinder([]() -> PreviewAnchor* { return Window1Instance(); });
    RegisteredDialogWindow::setFinder([]() -> DialogWindow* { return Window1Instance(); });
}
