#pragma once

#include <QString>

namespace texts {

// The copyright text with its symbols written out: "©" as "Copyright (c)", then "®" as "Registered
// Trademark (r)", then "™" as "Trademark (tm)".
QString writeOutCopyrightSymbols(const QString& copyright);

} // namespace texts
