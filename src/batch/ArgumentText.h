#pragma once

#include <QString>
#include <QStringList>

// Small helpers shared by the argument builders.
namespace batch {

// A field counts as given when its text, trimmed, keeps at least one character.
inline bool isGiven(const QString& text) {
    return !text.trimmed().isEmpty();
}

// Appends one tag assignment per prefix ("-artist=" ...), each followed by the same value.
inline void appendAssignments(QStringList& arguments, const QStringList& prefixes, const QString& value) {
    for (const QString& prefix : prefixes)
        arguments << prefix + value;
}

inline bool isAscii(QChar c) {
    return c.unicode() < 0x80;
}

// A tag assignment's parts: "-Keywords+=a" gives the tag "Keywords" and the operator "+=" ("=",
// "+=" or "-="). Both empty when the argument is no assignment.
struct Assignment {
    QString tag;
    QString op;
};
Assignment splitAssignment(const QString& argument);

// The number a text begins with ("12.5mm" gives 12.5, "-3" gives -3); 0 when it begins with none.
double leadingNumber(const QString& text);

} // namespace batch
