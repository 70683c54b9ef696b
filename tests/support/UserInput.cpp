#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QStyleHints>
#include <QTest>

void typeText(QWidget* widget, const QString& text) {
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (codePoint == U'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (codePoint < 0x80) {
            QTest::keyClick(widget, char(codePoint));
        } else if (codePoint < 0x10000) {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(character);
            QApplication::sendEvent(widget, &commit);
        }
    }
}

void pasteText(QWidget* widget, const QString& text) {
    QApplication::clipboard()->setText(text);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

bool clickListRow(QComboBox* box, int row) {
    // An opened list takes no click for one double-click interval, so that the release of the click
    // that opened it chooses nothing. The test shortens the interval and, as a person would, clicks
    // the row again while the list is still open.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(1);
    // Near the right edge lies the arrow, which also opens the list of an editable box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
    QAbstractItemView* list = box->view();
    const bool opened = list->isVisible();
    for (int attempt = 0; opened && list->isVisible() && attempt < 100; ++attempt) {
        QTest::qWait(5);
        QCoreApplication::processEvents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    hints->setMouseDoubleClickInterval(interval);
    return opened && !list->isVisible();
}

bool dropOn(QWidget* window, const QPoint& at, const QList<QUrl>& urls) {
    QMimeData items;
    items.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &items, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &items, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &dropped);
    return enter.isAccepted() && dropped.isAccepted();
}
