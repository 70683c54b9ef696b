/*
 * One constant table ties each recent-values list to its section key and its letter-case rule.
 * all() gives a view of the whole table, and fieldOf() goes the other way, from a member pointer
 * to its row. The table is static, so the view and the references stay valid for the whole run.
 */
#include "app/RecentFields.h"

#include "app/App.h"

namespace recentfields {

namespace {

const RecentField fields[] = {
    {"last10docnames", &App::last10docnames, Qt::CaseInsensitive},
    {"last10artists", &App::last10artists, Qt::CaseInsensitive},
    {"last10copyrights", &App::last10copyrights, Qt::CaseInsensitive},
    {"last10EditEXIFdates", &App::last10EditEXIFdates, Qt::CaseInsensitive},
    {"last10FilenamePatterns", &App::last10FilenamePatterns, Qt::CaseSensitive}, // "%Y" is not "%y"
    {"last10CameraMakes", &App::last10CameraMakes, Qt::CaseInsensitive},
    {"last10CameraModels", &App::last10CameraModels, Qt::CaseInsensitive},
    {"last10EditExtraInfos", &App::last10EditExtraInfos, Qt::CaseInsensitive},
    {"last10LensMakes", &App::last10LensMakes, Qt::CaseInsensitive},
    {"last10LensModels", &App::last10LensModels, Qt::CaseInsensitive},
    {"last10LensFocalMins", &App::last10LensFocalMins, Qt::CaseInsensitive},
    {"last10LensFocalMaxs", &App::last10LensFocalMaxs, Qt::CaseInsensitive},
    {"last10LensApertureFMins", &App::last10LensApertureFMins, Qt::CaseInsensitive},
    {"last10LensApertureFMaxs", &App::last10LensApertureFMaxs, Qt::CaseInsensitive},
};

} // namespace

std::span<const RecentField> all() {
    return fields;
}

// Compares member pointers, not list contents, so no App object is needed. The list must have a
// row in the table: Q_UNREACHABLE makes any other argument undefined behaviour.
const RecentField& fieldOf(QStringList App::*list) {
    for (const RecentField& field : fields) {
        if (field.list == list)
            return field;
    }
    Q_UNREACHABLE();
}

} // namespace recentfields
