// The combo boxes that remember their values, the lens number fields and the typing that takes the
// selection off a preset menu.

#include "mainwindow/WindowTestSupport.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

class RecentValueCombos : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        for (int i = 0; i < 10; ++i)
            app.last10artists << QStringLiteral("Artist %1").arg(i);
        app.last10FilenamePatterns = {QStringLiteral("%Y%m%d")};
        app.setArtist = app.setCamera = app.setKeywords = {QStringLiteral("one")};
        app.setCoords = {QStringLiteral("52.1"), QStringLiteral("6.2"), QStringLiteral("one")};
    }

    static QStringList rowsOf(const QComboBox* box) {
        QStringList rows;
        for (int i = 0; i < box->count(); ++i)
            rows << box->itemText(i);
        return rows;
    }

    static void pressEnter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }

    // A preset menu showing its preset "one" chosen; what choosing fills in plays no part here.
    static void choosePreset(PopupMenu* menu) {
        const QSignalBlocker quiet(menu);
        menu->setCurrentIndex(0);
    }
};

} // namespace

TEST_F(RecentValueCombos, ANewValueGoesFirstAndTheOldestLeavesAFullList) {
    ComboBox* artist = window->EditArtist;
    artist->setEditText(QStringLiteral("Zoe"));
    leave(artist);
    QStringList expected{QStringLiteral("Zoe")};
    for (int i = 0; i < 9; ++i)
        expected << QStringLiteral("Artist %1").arg(i);
    EXPECT_EQ(app.last10artists, expected);
    EXPECT_EQ(rowsOf(artist), expected);
    EXPECT_EQ(artist->currentIndex(), 0);
    EXPECT_EQ(artist->currentText(), QStringLiteral("Zoe"));

    // A known value keeps its place and shows as it was first committed; Enter commits too.
    artist->setEditText(QStringLiteral("artist 3"));
    pressEnter(artist);
    EXPECT_EQ(app.last10artists, expected);
    EXPECT_EQ(artist->currentIndex(), 4);
    EXPECT_EQ(artist->currentText(), QStringLiteral("Artist 3"));
    leave(artist); // Enter, then leaving: the same value twice
    EXPECT_EQ(app.last10artists, expected);

    // Leaving it empty commits nothing, but the rows are rebuilt without a choice.
    artist->setEditText(QString());
    leave(artist);
    EXPECT_EQ(app.last10artists, expected);
    EXPECT_EQ(rowsOf(artist), expected);
    EXPECT_EQ(artist->currentIndex(), -1);
}

TEST_F(RecentValueCombos, EachComboBoxKeepsItsOwnListTheNamePatternsByExactCase) {
    window->EditFilenamePattern->setEnabled(true);
    window->EditEXIFdate->setEnabled(true);
    window->EditFilenamePattern->setEditText(QStringLiteral("%y%m%d"));
    leave(window->EditFilenamePattern);
    EXPECT_EQ(app.last10FilenamePatterns, QStringList({QStringLiteral("%y%m%d"), QStringLiteral("%Y%m%d")}));

    const std::pair<ComboBox*, QStringList*> combos[] = {
        {window->EditCopyright, &app.last10copyrights},     {window->EditEXIFdate, &app.last10EditEXIFdates},
        {window->CameraMake, &app.last10CameraMakes},       {window->CameraModel, &app.last10CameraModels},
        {window->EditExtraInfo, &app.last10EditExtraInfos}, {window->LensMake, &app.last10LensMakes},
        {window->LensModel, &app.last10LensModels},
    };
    for (const auto& [box, list] : combos) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setEditText(QStringLiteral("value"));
        pressEnter(box);
        EXPECT_EQ(*list, QStringList{QStringLiteral("value")});
        box->setEditText(QStringLiteral("other"));
        leave(box);
        EXPECT_EQ(*list, QStringList({QStringLiteral("other"), QStringLiteral("value")}));
    }
}

// The document name is a renaming pattern worth remembering only while Rename is ticked.
TEST_F(RecentValueCombos, TheDocumentNameIsRememberedOnlyWhileRenaming) {
    window->EditDocname->setEditText(QStringLiteral("Holiday"));
    leave(window->EditDocname);
    pressEnter(window->EditDocname);
    EXPECT_TRUE(app.last10docnames.isEmpty());
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setEditText(QStringLiteral("%d-trip"));
    pressEnter(window->EditDocname);
    EXPECT_EQ(app.last10docnames, QStringList{QStringLiteral("%d-trip")});
}

TEST_F(RecentValueCombos, LensNumbersAreCleanedAndAFocalLengthGetsAnAperture) {
    window->LensFocalMin->setEditText(QStringLiteral("1.2.3"));
    leave(window->LensFocalMin);
    EXPECT_EQ(window->LensFocalMin->currentText(), QStringLiteral("12.3"));
    EXPECT_EQ(app.last10LensFocalMins, QStringList{QStringLiteral("12.3")});
    EXPECT_EQ(window->LensApertureFMin->currentText(), QStringLiteral("0.0"));
    EXPECT_TRUE(app.last10LensApertureFMins.isEmpty()); // until the aperture itself is left
    leave(window->LensApertureFMin);
    EXPECT_EQ(app.last10LensApertureFMins, QStringList{QStringLiteral("0.0")});

    // Leaving an empty aperture beside a focal length fills and remembers it.
    window->LensFocalMax->setEditText(QStringLiteral("f/55"));
    QTest::keyClick(window->LensFocalMax, Qt::Key_Return);
    EXPECT_EQ(app.last10LensFocalMaxs, QStringList{QStringLiteral("f/55")}); // Enter commits as typed
    leave(window->LensApertureFMax);
    EXPECT_EQ(window->LensApertureFMax->currentText(), QStringLiteral("0.0"));
    EXPECT_EQ(app.last10LensApertureFMaxs, QStringList{QStringLiteral("0.0")});
    leave(window->LensFocalMax);
    EXPECT_EQ(window->LensFocalMax->currentText(), QStringLiteral("55"));
}

TEST_F(RecentValueCombos, LensFieldsTakeOnlyAShortNumber) {
    ComboBox* focal = window->LensFocalMin;
    choosePreset(window->PopupMenuCamera);
    type(focal, QStringLiteral("1,5"));
    EXPECT_EQ(focal->currentText(), QStringLiteral("1.5"));
    EXPECT_EQ(window->PopupMenuCamera->currentIndex(), 0); // digits leave the preset alone
    type(focal, QStringLiteral(",a ."));
    EXPECT_EQ(focal->currentText(), QStringLiteral("1.5"));
    EXPECT_EQ(window->PopupMenuCamera->currentIndex(), -1);

    choosePreset(window->PopupMenuCamera);
    QTest::keyClick(focal, Qt::Key_Backspace);
    EXPECT_EQ(focal->currentText(), QStringLiteral("1."));
    EXPECT_EQ(window->PopupMenuCamera->currentIndex(), -1);

    focal->setEditText(QString());
    type(focal, QStringLiteral("1234567"));
    EXPECT_EQ(focal->currentText(), QStringLiteral("12347"));
}

TEST_F(RecentValueCombos, TypingInAPresetsFieldsTakesTheSelectionOffItsMenu) {
    const std::pair<QWidget*, PopupMenu*> fields[] = {
        {window->EditArtist, window->PopupMenuArtist},    {window->EditCopyright, window->PopupMenuArtist},
        {window->CameraMake, window->PopupMenuCamera},    {window->LensModel, window->PopupMenuCamera},
        {window->GeoLatitude, window->PopupMenuGeotag},   {window->GeoElevation, window->PopupMenuGeotag},
        {window->EditKeyword, window->PopupMenuKeywords},
    };
    for (const auto& [field, menu] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        choosePreset(menu);
        type(field, QStringLiteral("x"));
        EXPECT_EQ(menu->currentIndex(), -1);
    }
    // Enter in a name field is a commit, not a change; in the position and keywords it is typing.
    choosePreset(window->PopupMenuArtist);
    pressEnter(window->EditArtist);
    EXPECT_EQ(window->PopupMenuArtist->currentIndex(), 0);
    choosePreset(window->PopupMenuGeotag);
    pressEnter(window->GeoLatitude);
    EXPECT_EQ(window->PopupMenuGeotag->currentIndex(), -1);
}

// A pasted line break becomes a blank in every one-line field, as the field shows it; the text areas
// keep their lines (keywords are split at them, a comment may hold several).
TEST_F(RecentValueCombos, PastedLineBreaksBecomeBlanksInOneLineFieldsOnly) {
    const QString pasted =
        QStringLiteral("a\nb") + QChar(0x2029) + QStringLiteral("c") + QChar(0x2028) + u'd';
    QApplication::clipboard()->setText(pasted);
    int oneLineFields = 0;
    for (const ExpectedControl& control : expectedControls(*window)) {
        SCOPED_TRACE(control.name);
        control.member->setEnabled(true);
        if (auto* area = qobject_cast<QPlainTextEdit*>(control.member)) {
            area->clear();
            area->paste();
            EXPECT_EQ(area->toPlainText(), QStringLiteral("a\nb\nc\nd"));
            continue;
        }
        auto* box = qobject_cast<QComboBox*>(control.member);
        QLineEdit* field = box ? box->lineEdit() : qobject_cast<QLineEdit*>(control.member);
        if (!field)
            continue;
        ++oneLineFields;
        field->clear();
        field->paste(); // as the field's context menu does
        EXPECT_EQ(field->text(), QStringLiteral("a b c d").left(field->maxLength()));
    }
    EXPECT_EQ(oneLineFields, 30);
}

// Control characters become blanks in every text control, pasted or set by code, as line breaks do
// in one-line fields; those drop the preset field separator (code 1). The text areas keep their lines
// and tabs. Format characters (word joiner, soft hyphen) and the no-break space are text and stay.
TEST_F(RecentValueCombos, ControlCharactersBecomeBlanksInEveryTextControl) {
    const QString given = u'a' + QChar(0) + u'b' + QChar(7) + u'c' + QChar(0x7F) + u'd' + QChar(0x9B) + u'e' +
                          QChar(0x1B) + u'f' + QChar(1) + u'g' + QChar(u'\t') + u'h' + QChar(u'\n') + u'i' +
                          QChar(0x2060) + QChar(0xAD) + QChar(0xA0) + u'j';
    const QString oneLine =
        QStringLiteral("a b c d e fg h i") + QChar(0x2060) + QChar(0xAD) + QChar(0xA0) + u'j';
    // A text area's plain text gives a no-break space as a blank, as Qt's documents do.
    const QString lines =
        QStringLiteral("a b c d e f g\th\ni") + QChar(0x2060) + QChar(0xAD) + QStringLiteral(" j");
    int areas = 0;
    for (const ExpectedControl& control : expectedControls(*window)) {
        SCOPED_TRACE(control.name);
        control.member->setEnabled(true);
        if (auto* area = qobject_cast<QPlainTextEdit*>(control.member)) {
            ++areas;
            area->clear();
            pasteText(area, given);
            EXPECT_EQ(area->toPlainText(), lines);
            area->setPlainText(given);
            EXPECT_EQ(area->toPlainText(), lines);
            continue;
        }
        auto* box = qobject_cast<QComboBox*>(control.member);
        QLineEdit* field = box ? box->lineEdit() : qobject_cast<QLineEdit*>(control.member);
        if (!field)
            continue;
        field->clear();
        pasteText(field, given);
        EXPECT_EQ(field->text(), oneLine.left(field->maxLength()));
        field->setText(given);
        EXPECT_EQ(field->text(), oneLine.left(field->maxLength()));
    }
    EXPECT_EQ(areas, 2);
}
