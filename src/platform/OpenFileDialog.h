#pragma once

#include "platform/TestingOverride.h"

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Lets the user choose one existing file in an open-file dialog (no title, no filter, no start
// folder) shown modally over the parent. The file's native path, or the empty text when the user
// cancelled.
QString chooseOpenFile(QWidget* parent);

// Tests answer in place of the user while the override lives: the function gets the parent and
// returns the chosen path (empty: cancelled).
using OpenFileAnswer = std::function<QString(QWidget* parent)>;
ScopedOverride<OpenFileAnswer> overrideOpenFileAnswerForTesting(OpenFileAnswer answer);

} // namespace platform
