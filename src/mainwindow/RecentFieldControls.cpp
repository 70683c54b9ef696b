/*
 * Pairs each combo box that remembers its values with the recent field behind it. The table holds
 * pointers to members of Window1, not to the boxes, so it stays valid when the main window is
 * closed and made again.
 */
#include "mainwindow/RecentFieldControls.h"

#include "app/App.h"
#include "mainwindow/Window1.h"

namespace recentfields {

std::span<const RecentFieldControl> controls() {
    // Static, because the returned span only refers to the entries and does not own them.
    static const RecentFieldControl all[] = {
        {&Window1::EditDocname, &fieldOf(&App::last10docnames)},
        {&Window1::EditArtist, &fieldOf(&App::last10artists)},
        {&Window1::EditCopyright, &fieldOf(&App::last10copyrights)},
        {&Window1::EditEXIFdate, &fieldOf(&App::last10EditEXIFdates)},
        {&Window1::EditFilenamePattern, &fieldOf(&App::last10FilenamePatterns)},
        {&Window1::CameraMake, &fieldOf(&App::last10CameraMakes)},
        {&Window1::CameraModel, &fieldOf(&App::last10CameraModels)},
        {&Window1::EditExtraInfo, &fieldOf(&App::last10EditExtraInfos)},
        {&Window1::LensMake, &fieldOf(&App::last10LensMakes)},
        {&Window1::LensModel, &fieldOf(&App::last10LensModels)},
        {&Window1::LensFocalMin, &fieldOf(&App::last10LensFocalMins)},
        {&Window1::LensFocalMax, &fieldOf(&App::last10LensFocalMaxs)},
        {&Window1::LensApertureFMin, &fieldOf(&App::last10LensApertureFMins)},
        {&Window1::LensApertureFMax, &fieldOf(&App::last10LensApertureFMaxs)},
    };
    return all;
}

const RecentField* fieldShownBy(const Window1& window, const ComboBox* box) {
    for (const RecentFieldControl& entry : controls()) {
        // Applies the entry's member pointer to the given window and compares addresses, so a box
        // of another window is not found.
        if (window.*entry.control == box)
            return entry.field;
    }
    return nullptr;
}

} // namespace recentfields
