#pragma once

#include <QString>
#include <optional>

// The position that the map page keeps in its variable zzadr:
//   "<label>:<latitude>,<longitude>[,<elevation>...]" optionally followed by "~~~<label>:<address>".
// A part's label (the text before its first colon) and the text from its second colon on are ignored,
// and so are position fields from the fourth on and parts after the second. Fields are taken
// verbatim: a blank after a comma stays at the front of the next field.
struct PickedPosition {
    QString latitude;
    QString longitude;
    std::optional<QString> elevation; // only when there is a third field
    std::optional<QString> address;   // only when the address part has a colon and a non-blank address
};

// Nothing when the value holds no usable position: empty, no colon in the position part, fewer than
// two position fields, a blank latitude or longitude, or a line break or other control character.
std::optional<PickedPosition> readPickedPosition(const QString& zzadr);
