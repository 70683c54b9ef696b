#include "dialogs/PrefsChoices.h"

#include "app/App.h"

PrefsChoices PrefsChoices::of(const App& app) {
    return {app.setDates, app.setNumbers, app.setDigits, app.setCoords, app.setOwnTags, app.alwAdrbook};
}

void PrefsChoices::applyTo(App& app) const {
    app.setDates = dates;
    app.setNumbers = numbers;
    app.setDigits = digits;
    app.setCoords = coords;
    app.setOwnTags = ownTags;
    app.alwAdrbook = alwAdrbook;
}

void storeDefaultCoordinate(QStringList& coords, int index, const QString& typed) {
    QString value = typed;
    value.remove(u'\r').remove(u'\n');
    if (value.trimmed().isEmpty())
        return;
    // Only a hand-edited file leaves the list this short; it then holds no presets yet.
    while (coords.size() <= index)
        coords << QString();
    coords[index] = value;
}
