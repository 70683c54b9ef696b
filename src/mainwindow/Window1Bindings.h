#pragma once

// How the window's controls are bound to its handlers. Included by the files that make controls.

#include "mainwindow/Window1.h"
#include "platform/ControlEvents.h"
#include "platform/ExceptionGuard.h"
#include "platform/HandlerTrace.h"

#include <type_traits>

namespace handlerbinding {

// Runs one bound handler under its name. Qt's code calls the handler and is built without exception
// support, so nothing the handler throws may go on into it: the error ends here and the user is told.
// A handler that failed takes no event over (a key or a press goes on to the control) and draws nothing.
template <class Handler> auto run(const char* name, Handler&& handler) -> decltype(handler()) {
    const auto running = handlertrace::record(name);
    using Result = decltype(handler());
    if constexpr (std::is_void_v<Result>) {
        platform::guarded(handler);
    } else {
        Result result{};
        platform::guarded([&] { result = handler(); });
        return result;
    }
}

} // namespace handlerbinding

// A handler member and its name: bindKeyDown(GeoLatitude, KST_HANDLER(GeoLatitude_KeyDown)).
#define KST_HANDLER(member) &Window1::member, #member

template <class Control>
void Window1::bindKeyDown(Control* control, bool (Window1::*handler)(Control*, const QString&),
                          const char* name) {
    ControlEvents::of(control)->keyDown = [this, control, handler, name](const QString& key) {
        return handlerbinding::run(name, [&] { return (this->*handler)(control, key); });
    };
}

template <class Control>
void Window1::bindKeyUp(Control* control, void (Window1::*handler)(Control*, const QString&),
                        const char* name) {
    ControlEvents::of(control)->keyUp = [this, control, handler, name](const QString& key) {
        handlerbinding::run(name, [&] { (this->*handler)(control, key); });
    };
}

template <class Control>
void Window1::bindFocusLost(Control* control, void (Window1::*handler)(Control*), const char* name) {
    ControlEvents::of(control)->focusLost = [this, control, handler, name] {
        handlerbinding::run(name, [&] { (this->*handler)(control); });
    };
}

template <class Control>
void Window1::bindMouseDown(Control* control, bool (Window1::*handler)(Control*, qint64, qint64),
                            const char* name) {
    ControlEvents::of(control)->mouseDown = [this, control, handler, name](int x, int y) {
        return handlerbinding::run(name, [&] { return (this->*handler)(control, x, y); });
    };
}

template <class Control>
void Window1::bindMouseUp(Control* control, void (Window1::*handler)(Control*, qint64, qint64),
                          const char* name) {
    ControlEvents::of(control)->mouseUp = [this, control, handler, name](int x, int y) {
        handlerbinding::run(name, [&] { (this->*handler)(control, x, y); });
    };
}
