#pragma once

#include "app/MenuBarItems.h"
#include "platform/SharedDialog.h"

class QAction;
class QMenuBar;
class QPushButton;
namespace platform {
class HtmlViewer;
}

// The map on which the user picks a position: the map page in the viewer `map` and three buttons
// under it. "Get coordinates" fills the main window's geotag fields (and, on request, the comment)
// and closes; "Set as startup" stores the position as the default coordinates; "Cancel" closes. The
// dialog keeps no state of its own: it reads and writes App and the main window. It closes only
// through its buttons (or when the program quits); Return, Escape and the window manager's close
// do nothing.
class winGeodata : public platform::SharedDialog, public MenuBarItems {
    Q_OBJECT
  public:
    winGeodata();

    // How long "Get coordinates" and "Set as startup" wait for the page's value.
    static constexpr int kReadTimeoutMs = 5000;
    // The size of the area under the menu bar.
    static constexpr QSize DesignedSize{640, 573};

    QPushButton* BtnGet3 = nullptr;
    QPushButton* BtnCancel3 = nullptr;
    QPushButton* BtnSetPref3 = nullptr;
    platform::HtmlViewer* map = nullptr;
    QMenuBar* MenuBar = nullptr;

    // The items of the shared menu bar: EditMenu(), About() and the rest come from MenuBarItems.

    void BtnGet3_Pressed(QPushButton* button);
    void BtnCancel3_Pressed(QPushButton* button);
    void BtnSetPref3_Pressed(QPushButton* button);
    void map_Opening(platform::HtmlViewer* viewer);
    void map_Error(platform::HtmlViewer* viewer, const QString& message);

    void Close();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QMenuBar* shownMenuBar() const override { return MenuBar; }
    void Layout();
    void CreateControls();
    void CreateControls0();
    QPushButton* makeButton(QWidget* content, const char* name, const QString& caption, const QRect& rect);
};

// The open map dialog, or a new one.
winGeodata* winGeodataInstance();
