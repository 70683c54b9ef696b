/*
 * Switches the pointer by scope; the App must outlive this object.
 */
#include "app/WaitCursor.h"

#include "app/App.h"

WaitCursor::WaitCursor(App& app) : m_app(app) {
    m_app.setWaitCursor(true);
}

WaitCursor::~WaitCursor() {
    m_app.setWaitCursor(false);
}
