/*
 * Paints numbered JPEGs of one flat colour each, and puts a copy of such a file into a work folder
 * as often as a run needs an unchanged one.
 */
#include "SampleJpegs.h"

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
        // The hue moves on by 37 degrees per file and wraps at 360, so file 10 gets hue 10.
        image.fill(QColor::fromHsv(index * 37 % 360, 160, 200));
        const QString name = QStringLiteral("photo-%1.jpg").arg(index, 3, 10, QLatin1Char('0'));
        if (!image.save(folder + u'/' + name, "JPG"))
            return {};
        names << name;
    }
    return names;
}

QString freshCopy(const QString& sourceFolder, const QString& workFolder, const QString& name) {
    QDir().mkpath(workFolder);
    const QString copy = QDir(workFolder).absoluteFilePath(name);
    // Has to come before the copy, since QFile::copy fails when the target exists.
    QFile::remove(copy);
    return QFile::copy(sourceFolder + u'/' + name, copy) ? copy : QString();
}

} // namespace bench
