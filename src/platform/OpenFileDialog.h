#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Lets the user choose one existing file in an open-file dialog (no title, no filter, no start
// folder) shown modally over the parent. The file's native path, or the empty text when the user
// cancelled.
QString chooseOpenFile(QWidget* parent);

// Tests answer in place of the user: the function gets the parent and returns the chosen path
// (empty: cancelled). An empty function shows the real dialog again.
using OpenFileAnswer = std::function<QString(QWidget* parent)>;
void setOpenFileAnswerForTesting(OpenFileAnswer answer);

} // namespace platform
