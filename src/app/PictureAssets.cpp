/*
 * Serves the program's pictures from the resources built into the library. Each picture function
 * has its own static cache, which cached() fills through load() on first use; a load that fails
 * leaves the cache unfilled and yields an empty icon. load() itself keeps nothing and counts each
 * call, whether or not the files are found, so a test can tell a cached answer from a new read.
 */
#include "app/PictureAssets.h"

#include "platform/TestingOverride.h"

#include <QFile>
#include <QLabel>

// The picture files are built into the static library; make sure they are registered.
static void registerAssets() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside them; the
    // static makes it run once.
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(done);
}

namespace pictureassets {

namespace {
int g_loads = 0;

// A picture once it has been read. Each test starts with none read, whatever ran before it.
struct IconCache {
    IconCache() {
        // The callback holds a pointer to this object, so a cache must stay in place while a reset
        // can still run; the function statics below do.
        platform::registerTestingReset([this] { icon.reset(); });
    }
    std::optional<QIcon> icon;
};

QIcon cached(IconCache& cache, const char* baseName) {
    if (!cache.icon)
        cache.icon = load(QStringLiteral(":/assets"), QString::fromLatin1(baseName));
    return cache.icon.value_or(QIcon());
}
} // namespace

int loadCount() {
    return g_loads;
}

std::optional<QIcon> load(const QString& folder, const QString& baseName) {
    registerAssets();
    ++g_loads;
    QIcon icon;
    const QStringList suffixes{QString(), QStringLiteral("@2x"), QStringLiteral("@3x")};
    for (const QString& suffix : suffixes) {
        const QString path = folder + u'/' + baseName + suffix + QStringLiteral(".png");
        // One missing resolution fails the whole picture, so a partly filled icon is never
        // returned.
        if (!QFile::exists(path))
            return std::nullopt;
        icon.addFile(path);
    }
    return icon;
}

} // namespace pictureassets

using pictureassets::cached;

QIcon iconrond() {
    static pictureassets::IconCache cache;
    return cached(cache, "iconrond");
}
QIcon build1() {
    static pictureassets::IconCache cache;
    return cached(cache, "build1");
}
QIcon reload() {
    static pictureassets::IconCache cache;
    return cached(cache, "reload");
}
QIcon iconrondklein() {
    static pictureassets::IconCache cache;
    return cached(cache, "iconrondklein");
}

QLabel* makeIconCanvas(QWidget* dialog) {
    auto* canvas = new QLabel(dialog);
    canvas->setObjectName(QStringLiteral("Canvas1"));
    canvas->setGeometry(20, 24, 64, 64);
    canvas->setPixmap(iconrondklein().pixmap(64, 64));
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setAttribute(Qt::WA_TranslucentBackground);
    return canvas;
}
