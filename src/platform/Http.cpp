#include "platform/Http.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {
QString& siteBaseSlot() {
    static QString base = QStringLiteral(KESTROLA_SITE_BASE);
    return base;
}
} // namespace

QString siteBase() {
    return siteBaseSlot();
}
void setSiteBaseForTesting(const QString& base) {
    siteBaseSlot() = base;
}

std::optional<QString> sendSync(const QByteArray& method, const QString& url, int deadlineMs) {
    const QUrl address(url);
    if (!address.isValid() || address.scheme().isEmpty())
        return std::nullopt;
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(deadlineMs);
    QNetworkReply* reply = manager.sendCustomRequest(request, method);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(deadlineMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::optional<QString> body;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        body = QString::fromUtf8(reply->readAll());
    else
        reply->abort();
    delete reply;
    return body;
}

namespace {
std::function<void(const QString&)>& urlOpenerSlot() {
    static std::function<void(const QString&)> opener;
    return opener;
}
} // namespace

void showUrl(const QString& url) {
    if (urlOpenerSlot())
        urlOpenerSlot()(url);
    else
        QDesktopServices::openUrl(QUrl(url));
}

void setUrlOpenerForTesting(std::function<void(const QString&)> opener) {
    urlOpenerSlot() = std::move(opener);
}

} // namespace platform
