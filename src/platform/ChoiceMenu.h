#pragma once

#include "platform/TestingOverride.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// A small pop-up menu of texts shown at the pointer, waiting for the user's choice.
namespace choicemenu {

// The chosen text, or an empty text when the menu was dismissed.
QString choose(QWidget* parent, const QStringList& items, const QPoint& globalPosition);

// Tests answer in place of the user while the override lives.
using Chooser = std::function<QString(const QStringList& items)>;
platform::ScopedOverride<Chooser> overrideChooserForTesting(Chooser chooser);

} // namespace choicemenu
