#pragma once

#include <QString>
#include <QStringView>

// Control characters in values: Unicode's control codes (C0 0x00-0x1F, DEL 0x7F and C1 0x80-0x9F).
// None of them is text that a tag can show: ExifTool hands its arguments on as C strings, so a NUL
// cuts the value, and each kind of metadata stores the others differently (raw in EXIF, replaced in
// XMP, as another character or none in Latin-1 IPTC). Values therefore never hold them.
namespace platform {

bool isControl(QChar c);

// The text with each control character made a blank, except the ones in kept.
QString controlsAsBlanks(const QString& text, QStringView kept = {});

} // namespace platform
