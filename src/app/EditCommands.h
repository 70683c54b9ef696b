#pragma once

class QWidget;

// The Edit menu's commands, carried out on the control that has the keyboard focus.
namespace editcommands {

enum class Command { Undo, Cut, Copy, Paste, Clear, SelectAll };

// Runs the command on the given control (or the focused one); returns false when the control
// has no such command.
bool run(Command command, QWidget* target = nullptr);

// Closes every window, so that their closing handlers run, then ends the program. A window that
// refuses to close keeps the program running.
void quitApplication();

} // namespace editcommands
