#pragma once

class ListBox;
class Window1;

namespace formreset {

// The list's empty state: one row with the drag hint in one column that takes the whole width.
void showEmptyFileList(ListBox* list);

// Start over: the main window's fields back to a new batch's state, one after another. The caption,
// artist, copyright, own tags, date source and removal keep what they hold, and so does every
// combo box's list of recent values.
void resetFormFields(Window1* w);

} // namespace formreset
