#pragma once

#include "platform/Registered.h"

#include <QString>

class ListBox;
struct PickedPosition;

// The main window as the preferences and geodata dialogs act on it. The main window implements it
// and the start-up registers it.
class DialogWindow {
  public:
    // The latitude and longitude as the geotag fields hold them.
    virtual QString geotagLatitude() const = 0;
    virtual QString geotagLongitude() const = 0;
    // Puts a position taken from the map into the geotag fields: its elevation when it has one, and
    // its address into the comment when it has one and the address box is ticked.
    virtual void takeGeotag(const PickedPosition& position) = 0;
    // Leaves the geotag preset menu with no row selected.
    virtual void clearGeotagPreset() = 0;
    // Fills the address-book menu anew.
    virtual void buildPopAdrBook() = 0;
    // The own-tags list of the Other tags page.
    virtual ListBox* ownTagsList() = 0;

  protected:
    ~DialogWindow() = default;
};

using RegisteredDialogWindow = platform::Registered<DialogWindow>;
