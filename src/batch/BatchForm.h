#pragma once

#include "texts/Modes.h"

#include <QList>
#include <QString>
#include <QStringList>

// One row of the own-tags list: the three cell texts exactly as they stand in the list.
struct OwnTagRow {
    QString tag;
    QString op;
    QString value;
};

// Everything a batch run reads from the main window's controls and from the application object,
// as plain values. The main window fills it; the engine never reads a widget. Members carry the
// names of the controls and properties they come from. Texts are the controls' texts as typed
// (the argument builders trim them). The check boxes marked "per file" are read anew for every
// file of a run, so the window refreshes them before each file.
struct BatchForm {
    // General Info page
    QString EditCaption;
    QString EditDocname;
    QString EditArtist;
    QString EditCopyright;
    QString EditComment;
    bool CheckBoxAutoFill = false;  // document name from the file name; per file
    bool CheckBoxAutoFill1 = false; // caption from the file name; per file
    bool CheckBoxRename = false;
    bool CheckBoxOverwrite = false; // per file

    // Dates and Times page. The date rows' texts are tidied by the run's checks and shown again.
    QString EditYear;
    QString EditMonth;
    QString EditDay;
    QString EditHour;
    QString EditMinute;
    QString EditSecond;
    QString EditSubSecond;
    QString EditDay1;
    QString EditHour1;
    QString EditMinute1;
    QString EditSecond1;
    QString EditSubSecond1;
    QString EditEXIFdate;
    QString EditFilenamePattern;
    bool CheckBoxCreateDate = false; // per file
    bool CheckBoxPreserve = false;   // per file
    bool CheckBoxCreateDateFile = false;
    bool CheckBoxModifyDateFile = false;

    // Keywords and Geotags page
    QString EditKeyword;
    bool RadioAppend = false;
    bool CheckBoxRemove = false;
    QString GeoLatitude;
    QString GeoLongitude;
    QString GeoElevation;

    // Camera page
    QString CameraMake;
    QString CameraModel;
    QString EditExtraInfo;
    QString LensMake;
    QString LensModel;
    QString LensFocalMin;
    QString LensFocalMax;
    QString LensApertureFMin;
    QString LensApertureFMax;

    // Other tags page
    QList<OwnTagRow> EditOwnTags;

    // Application object
    RemovalChoice removeData = RemovalChoice::None;
    DateSourceChoice useDate = DateSourceChoice::DateFields;
    qint64 isStatic = 0;  // the date mode: 0 interval, otherwise a fixed shift
    QStringList exifTags; // writable tag names, lower-cased
    QString pathToExiftool;
};
