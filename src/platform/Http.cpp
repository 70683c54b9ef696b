/*
 * Sends blocking requests on top of Qt's asynchronous network classes and opens addresses in the
 * browser. sendSync turns a private event loop until the reply finishes or the timer fires. The
 * site base and the URL opener sit in overridable slots, which the testing functions replace for
 * as long as the returned override lives.
 */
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
OverridableValue<QString>& siteBaseSlot() {
    static OverridableValue<QString> base{QStringLiteral(KESTROLA_SITE_BASE)};
    return base;
}
} // namespace

QString siteBase() {
    return siteBaseSlot().value();
}
ScopedOverride<QString> overrideSiteBaseForTesting(const QString& base) {
    return {siteBaseSlot(), base};
}

std::optional<QString> sendSync(const QByteArray& method, const QString& url, int deadlineMs) {
    const QUrl address(url);
    // Text without a scheme, such as "example/page", can parse as a valid relative URL, so the
    // scheme is checked as well.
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
    // The transfer timeout only limits a stretch in which no bytes move; a slow but steady answer
    // is stopped by this timer, which bounds the whole wait.
    deadline.start(deadlineMs);
    // A reply that has already finished would not emit finished again, and the loop would then run
    // until the deadline.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::optional<QString> body;
    // The loop ends the same way for an answer and for the deadline, so the reply's own state
    // decides. An empty body is still a value, distinct from nothing.
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        body = QString::fromUtf8(reply->readAll());
    else
        reply->abort();
    delete reply;
    return body;
}

namespace {
OverridableValue<UrlOpener>& urlOpenerSlot() {
    static OverridableValue<UrlOpener> opener{UrlOpener()};
    return opener;
}
} // namespace

void showUrl(const QString& url) {
    // The default opener is an empty function, which tests false and leaves the address to the
    // desktop.
    if (const UrlOpener& opener = urlOpenerSlot().value())
        opener(url);
    else
        QDesktopServices::openUrl(QUrl(url));
}

ScopedOverride<UrlOpener> overrideUrlOpenerForTesting(UrlOpener opener) {
    return {urlOpenerSlot(), std::move(opener)};
}

} // namespace platform
