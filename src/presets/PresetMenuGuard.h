#pragma once

#include <QList>

class PopupMenu;
class QWidget;

// A preset menu acts on whatever row becomes its selection: a preset fills the fields, the save row
// asks for a name, the removal row removes a preset. So nothing but a choice made in its open list
// may select a row. On the closed menu the keys that would step from row to row (the arrows, Page
// Up and Down, Home, End, typed letters and an input method's text) open the list instead, with
// the row they point at highlighted; Return or Space then chooses it and Escape closes the list.
// The wheel never steps a preset menu.
namespace presets {

// Guards the menu, and lets text that an input method commits into one of the kind's fields take
// the selection off the menu, as typed keys do.
void guardMenu(PopupMenu* menu, const QList<QWidget*>& fields);

} // namespace presets
