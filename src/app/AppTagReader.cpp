#include "app/App.h"

QStringList App::readEXIF(platform::Shell*, qint64, const QString&) {
    return {};
}
