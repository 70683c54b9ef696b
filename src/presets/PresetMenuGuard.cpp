#include "presets/PresetMenuGuard.h"

#include "platform/ChoiceBox.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace presets {

namespace {

bool stepsRows(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// A letter, digit or sign typed without a command modifier; the closed menu would jump to the row
// it begins. (Space opens the list by itself.)
bool searchesRows(const QKeyEvent& event) {
    const QString text = event.text();
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
           !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
}

class MenuGuard : public QObject {
  public:
    explicit MenuGuard(PopupMenu* menu) : QObject(menu), m_menu(menu) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == m_menu ? guardMenu(event) : watchField(event);
    }

  private:
    bool guardMenu(QEvent* event) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (stepsRows(key->key()))
                return openList(QString());
            if (searchesRows(*key))
                return openList(key->text());
            return false;
        }
        case QEvent::InputMethod: {
            const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
            return !text.isEmpty() && openList(text);
        }
        case QEvent::Wheel:
            // Left to the page below, as over any other place that does not scroll.
            event->ignore();
            return true;
        default:
            return false;
        }
    }

    // Opens the menu's list with the first row that begins with `search` highlighted, if any.
    bool openList(const QString& search) {
        m_menu->showPopup();
        if (search.isEmpty())
            return true;
        // The key begins a new search, whatever was typed into the list before; an empty search
        // ends the last one but moves the highlight, which is put back.
        QAbstractItemView* list = m_menu->view();
        const QModelIndex highlighted = list->currentIndex();
        list->keyboardSearch(QString());
        list->setCurrentIndex(highlighted);
        list->keyboardSearch(search);
        return true;
    }

    // Text that an input method puts into a field changes it as typed keys do.
    bool watchField(QEvent* event) {
        if (event->type() == QEvent::InputMethod &&
            !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            m_menu->setCurrentIndex(-1);
        return false;
    }

    PopupMenu* m_menu;
};

} // namespace

void guardMenu(PopupMenu* menu, const QList<QWidget*>& fields) {
    auto* guard = new MenuGuard(menu);
    menu->installEventFilter(guard);
    for (QWidget* field : fields)
        field->installEventFilter(guard);
}

} // namespace presets
