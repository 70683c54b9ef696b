#pragma once

#include "app/MenuBarItems.h"

#include <QMainWindow>
#include <QStringList>

class AnchoredControls;
class ListBox;
class QAction;
class QImage;
class QLabel;
class QLineEdit;
class QPainter;

// A preview window of one file: its thumbnail at the top, two search fields that filter the tag list
// by tag and by value, and the list of every tag ExifTool reports. A new window is made for each
// previewed file; Window1::showPreview fills it. Sizes and places are those of the content area below
// the shared menu bar.
class winDrawer : public QMainWindow, public MenuBarItems {
    Q_OBJECT
  public:
    // Shows the window beside the main window, below and right of the previews already open. The title
    // is the given one, else the design title until the preview is filled.
    explicit winDrawer(const QString& title = QString());
    ~winDrawer() override;

    // --- Own property: one entry "tag!~!value" per line of the file's tag dump -------------------
    QStringList ExifData;

    // --- Controls -------------------------------------------------------------------------------
    ListBox* ListBox1 = nullptr;
    QLabel* ImageWell1 = nullptr;
    QLabel* lblffmpeg = nullptr;
    QLabel* lblraw = nullptr;
    QLineEdit* sfTag = nullptr;
    QLineEdit* sfContent = nullptr;

    // --- Menu items: EditMenu(), About() and the rest come from MenuBarItems -----------------------

    // --- Event handlers -------------------------------------------------------------------------
    bool ListBox1_PaintCellText(ListBox* list, QPainter* g, qint64 row, qint64 column, qint64 x, qint64 y);
    void ListBox1_DoublePressed(ListBox* list);
    void sfTag_Pressed(QLineEdit* field);
    void sfTag_FocusLost(QLineEdit* field);
    void sfTag_KeyUp(QLineEdit* field, const QString& key);
    void sfContent_Pressed(QLineEdit* field);
    void sfContent_FocusLost(QLineEdit* field);
    void sfContent_KeyUp(QLineEdit* field, const QString& key);
    // Ctrl with "w" (either case, whatever else is held) closes the window. Never takes the key.
    bool Event_KeyDown(const QString& key);
    // Places the window: level with the main window, 10 pixels right of it, 20 pixels down and right
    // for every other preview open.
    void Event_Opening();

    // --- Methods --------------------------------------------------------------------------------
    // Rebuilds the tag list from ExifData through the two filters, without the first fill's styles.
    void filterTags();

    // Filling, in this order, by Window1::showPreview. The file is the full path; the title its name.
    void beginPreview(const QString& file);
    void fillTags(const QStringList& dumpLines);
    void showRawNotice();
    // Shows the picture scaled into the viewer and fits the window around it; without a picture the
    // viewer hides and the filters and the list move up, below the raw notice when it shows. The
    // window keeps within its screen's height, the picture drawn smaller where it must. The layout
    // follows the whole picture's size (the picture may have been read smaller).
    void showThumbnail(const QImage& picture, const QSize& wholeSize);

    // The file this preview shows (full path); empty until it is filled.
    QString previewedFile() const { return m_file; }
    // The open preview of that file (full path, letter case counts), or nullptr.
    static winDrawer* openPreviewOf(const QString& file);
    // Every preview window that is shown.
    static QList<winDrawer*> openPreviews();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    void bindSearchField(QLineEdit* field, void (winDrawer::*pressed)(QLineEdit*),
                         void (winDrawer::*focusLost)(QLineEdit*),
                         void (winDrawer::*keyUp)(QLineEdit*, const QString&));
    QMenuBar* shownMenuBar() const override;
    void setHeadings();
    QSize contentSize() const;
    // Sets the content area's height within its limits; returns the height it takes.
    int setContentHeight(int height);
    // The content height at which the window is as high as its screen's available area.
    int contentRoom() const;
    // Moves the window up when it reaches below its screen's available area.
    void keepAboveScreenBottom();
    void placeFiltersAndList(int filterTop, int listTop, int listHeight, const QSize& at);
    void layOutWithoutPicture();
    void layOutAround(const QImage& picture, const QSize& wholeSize);

    QString m_file;
    QWidget* m_content = nullptr;
    AnchoredControls* m_anchors = nullptr;
};
