#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Marks a window as closed for its shared-instance accessor; call it when a close is accepted.
inline void markClosed(QWidget* window) {
    window->setProperty("kestrolaClosed", true);
}
inline bool isOpen(const QWidget* window) {
    return window && !window->property("kestrolaClosed").toBool();
}

// The one open window of a class. The slot is set before the window's opening handlers run, so a
// handler that asks for the instance gets this window instead of creating a second one.
// W must offer a public runOpening() that runs its opening handlers.
template <class W> class SharedInstance {
  public:
    static W* get() {
        if (!isOpen(slot())) {
            W* window = new W;
            window->setAttribute(Qt::WA_DeleteOnClose);
            slot() = window;
            window->runOpening();
        }
        return slot();
    }
    static W* openOrNull() { return isOpen(slot()) ? slot().data() : nullptr; }

  private:
    static QPointer<W>& slot() {
        static QPointer<W> instance;
        return instance;
    }
};

} // namespace platform
