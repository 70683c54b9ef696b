#pragma once

#include "batch/BatchForm.h"

class App;
class ListBox;
class Window1;

// The one place where a batch run reads the main window's controls: it turns them, together with
// the application object's settings, into the plain values that the engine works on.
namespace batch {

// Every field, check box and list that a run reads before its first file.
BatchForm formFromWindow(const Window1& window, const App& app);

// The check boxes that a run reads anew for every file.
void readPerFileBoxes(BatchForm& form, const Window1& window);

// The Set-to date row, which dates from names read anew for every file.
void readSetToRow(BatchForm& form, const Window1& window);

// Shows the date rows' texts as the run's checks tidied them; each changed field raises its change
// event as typing would.
void showTidiedDateFields(Window1& window, const BatchForm& form);

// Rename with the document name, and the two file-date boxes: they decide, after the file loop,
// whether files are renamed and their file dates set, and are read again then.
void readPassBoxes(BatchForm& form, const Window1& window);

// The rows of the own-tags list: tag text, operator and value. The operator is kept with the
// operator cell (user role); a row without one assigns ("=").
QList<OwnTagRow> ownTagRows(const ListBox& list);

} // namespace batch
