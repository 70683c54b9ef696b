#pragma once

// How the window's controls are bound to its handlers. Included by the files that make controls.

#include "mainwindow/ControlEvents.h"
#include "mainwindow/HandlerTrace.h"
#include "mainwindow/Window1.h"

// A handler member and its name: bindKeyDown(GeoLatitude, KST_HANDLER(GeoLatitude_KeyDown)).
#define KST_HANDLER(member) &Window1::member, #member

template <class Control>
void Window1::bindKeyDown(Control* control, bool (Window1::*handler)(Control*, const QString&),
                          const char* name) {
    ControlEvents::of(control)->keyDown = [this, control, handler, name](const QString& key) {
        const auto running = handlertrace::record(name);
        return (this->*handler)(control, key);
    };
}

template <class Control>
void Window1::bindKeyUp(Control* control, void (Window1::*handler)(Control*, const QString&),
                        const char* name) {
    ControlEvents::of(control)->keyUp = [this, control, handler, name](const QString& key) {
        const auto running = handlertrace::record(name);
        (this->*handler)(control, key);
    };
}

template <class Control>
void Window1::bindFocusLost(Control* control, void (Window1::*handler)(Control*), const char* name) {
    ControlEvents::of(control)->focusLost = [this, control, handler, name] {
        const auto running = handlertrace::record(name);
        (this->*handler)(control);
    };
}

template <class Control>
void Window1::bindMouseDown(Control* control, bool (Window1::*handler)(Control*, qint64, qint64),
                            const char* name) {
    ControlEvents::of(control)->mouseDown = [this, control, handler, name](int x, int y) {
        const auto running = handlertrace::record(name);
        return (this->*handler)(control, x, y);
    };
}

template <class Control>
void Window1::bindMouseUp(Control* control, void (Window1::*handler)(Control*, qint64, qint64),
                          const char* name) {
    ControlEvents::of(control)->mouseUp = [this, control, handler, name](int x, int y) {
        const auto running = handlertrace::record(name);
        (this->*handler)(control, x, y);
    };
}
