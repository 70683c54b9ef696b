#pragma once

#include <QString>

namespace batch {

// Whether an assignment's tag ("City", "by-line", "IPTC:Keywords") writes IPTC: an IPTC tag named with
// its group or without one. ExifTool writes a tag without a group in its preferred group, and no name
// of IPTC's is also one of EXIF's, the only group it prefers to IPTC.
bool isIptcTag(const QString& tag);

// The IPTC tag that an assignment's tag names, in ExifTool's spelling ("iptc:city" gives "City");
// empty for every other tag.
QString iptcTag(const QString& tag);

// The IPTC list tag (keywords, by-line...) that an assignment's tag names, in ExifTool's spelling
// ("keywords" gives "Keywords"); empty for every other tag.
QString iptcListTag(const QString& tag);

} // namespace batch
