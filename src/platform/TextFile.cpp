#include "platform/TextFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace platform {

QStringList splitLines(const QString& text) {
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines << current;
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QString lineBreaksAsBlanks(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u0085\u2028\u2029]"));
    QString line = text;
    line.replace(lineBreak, QStringLiteral(" "));
    return line;
}

bool readLines(const QString& path, QStringList& lines, QString* error) {
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    lines = splitLines(QString::fromUtf8(file.readAll()));
    return true;
}

namespace {

QByteArray utf8Lines(const QStringList& lines) {
    QByteArray data;
    for (const QString& line : lines)
        data += line.toUtf8() + '\n';
    return data;
}

// QSaveFile::commit() trusts the data written so far: a buffered write that fails only when the buffer
// is flushed (a full disk) is not seen, and the cut file replaces the old one. So the data goes to the
// disk unbuffered and every step is checked before the commit may replace the old file.
bool writeWhole(QSaveFile& file, const QByteArray& data) {
    return file.write(data) == data.size() && file.flush() && file.error() == QFileDevice::NoError;
}

} // namespace

bool writeLinesAtomically(const QString& path, const QStringList& lines, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!writeWhole(file, utf8Lines(lines)) || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace platform
