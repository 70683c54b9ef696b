#pragma once

#include <QString>
#include <QStringList>

class App;

// The settings that the preferences dialog's Save stores, taken together so that a Save can be
// prepared in full before any of it reaches the application object, and undone when writing fails.
struct PrefsChoices {
    QStringList dates;
    QStringList numbers;
    QString digits;
    QStringList coords; // the default latitude and longitude first, then the geotag presets
    QStringList ownTags;
    bool alwAdrbook = false;

    static PrefsChoices of(const App& app);
    void applyTo(App& app) const;
};

// Puts a typed default coordinate (0 latitude, 1 longitude) into the coordinate list. Each value is
// one line of the preferences file, so line breaks are taken out; a value that is then blank is not
// stored, since the file leaves blank entries out and every preset after it would move up.
void storeDefaultCoordinate(QStringList& coords, int index, const QString& typed);
