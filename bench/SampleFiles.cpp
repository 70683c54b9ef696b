/*
 * Makes the input files of the benchmarks: JPEGs of one flat colour painted by Qt, and DNGs of
 * which only the first is written and dated while the others are copies of it. Both makers create
 * the folder themselves and give up at the first failure, leaving on disk what they had made until
 * then. freshCopy hands out one such file again as often as needed, with the source left
 * untouched.
 */
#include "SampleFiles.h"

#include "platform/Shell.h"
#include "support/TinyDng.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

namespace bench {

QStringList makeSampleJpegs(const QString& folder, int count) {
    QDir().mkpath(folder);
    QStringList names;
    for (int index = 1; index <= count; ++index) {
        QImage image(64, 48, QImage::Format_RGB32);
        // Gives neighbouring files clearly different colours: file 1 gets hue 37, file 9 hue 333
        // and file 10 hue 10 (370 - 360).
        image.fill(QColor::fromHsv(index * 37 % 360, 160, 200));
        // Padding to three digits keeps the order by name equal to the order by number, up to 999.
        const QString name = QStringLiteral("photo-%1.jpg").arg(index, 3, 10, QLatin1Char('0'));
        if (!image.save(folder + u'/' + name, "JPG"))
            return {};
        names << name;
    }
    return names;
}

QStringList makeSampleDngs(const QString& folder, int count, const QString& exiftool) {
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/raw-001.dng");
    platform::Shell dating;
    if (!tinydng::write(first))
        return {};
    // Dated before the copies are made, so one ExifTool run serves every DNG. Without
    // -overwrite_original ExifTool would leave a backup beside the file.
    dating.execute(exiftool, {QStringLiteral("-overwrite_original"),
                              QStringLiteral("-DateTimeOriginal=2021:06:15 10:30:00"), first});
    if (dating.errorCode() != 0)
        return {};
    QStringList names{QStringLiteral("raw-001.dng")};
    for (int index = 2; index <= count; ++index) {
        names << QStringLiteral("raw-%1.dng").arg(index, 3, 10, QLatin1Char('0'));
        if (!QFile::copy(first, folder + u'/' + names.last()))
            return {};
    }
    return names;
}

QString freshCopy(const QString& sourceFolder, const QString& workFolder, const QString& name) {
    QDir().mkpath(workFolder);
    const QString copy = QDir(workFolder).absoluteFilePath(name);
    // QFile::copy refuses to replace an existing file, so the old copy has to go first. Nothing is
    // there the first time, which is why the result is not looked at.
    QFile::remove(copy);
    return QFile::copy(sourceFolder + u'/' + name, copy) ? copy : QString();
}

} // namespace bench
