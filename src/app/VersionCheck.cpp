/*
 * Fetches two small scripts from the web site, takes a version and a message out of them, and
 * offers the product page when the published version is higher. run() stores the program's own
 * version first, then sends the requests one after the other and ends silently at the first one
 * without an answer. noticeFor() makes the decision from plain values, with no network or window.
 */
#include "app/VersionCheck.h"

#include "app/App.h"
#include "platform/Http.h"

#include <cmath>

namespace versioncheck {

namespace {

constexpr int kDeadlineMs = 5000;

platform::OverridableValue<int>& deadlineSlot() {
    static platform::OverridableValue<int> deadline{kDeadlineMs};
    return deadline;
}

platform::OverridableValue<platform::UrlOpener>& pageOpenerSlot() {
    static platform::OverridableValue<platform::UrlOpener> opener{platform::showUrl};
    return opener;
}

// The path constants begin with a slash, so slashes at the end of the base are cut; otherwise two
// would meet.
QString siteAddress(const char* path) {
    QString base = platform::siteBase();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QString::fromLatin1(path);
}

std::optional<QString> post(const char* path) {
    return platform::sendSync("POST", siteAddress(path), deadlineSlot().value());
}

} // namespace

std::optional<QString> textBetween(const QString& answer, const QString& start, const QString& end) {
    const qsizetype from = answer.indexOf(start, 0, Qt::CaseInsensitive);
    if (from < 0)
        return std::nullopt;
    const qsizetype begin = from + start.size();
    const qsizetype until = answer.indexOf(end, begin, Qt::CaseInsensitive);
    if (until < 0)
        return std::nullopt;
    return answer.mid(begin, until - begin);
}

qint64 versionTimesTen(const QString& shortVersion) {
    return qint64(std::trunc(shortVersion.toDouble() * 10));
}

std::optional<QString> noticeFor(const QString& messageAnswer, const QString& versionAnswer,
                                 qint64 appVersion, const QString& noticeTemplate) {
    // The marker starts inside the word "write": an answer with write('v11.2'); gives "11.2".
    const auto versionText = textBetween(versionAnswer, QStringLiteral("ite('v"), QStringLiteral("');"));
    if (!versionText)
        return std::nullopt;
    bool isNumber = false;
    const double published = versionText->toDouble(&isNumber);
    if (!isNumber || !std::isfinite(published) || !(published * 10 > double(appVersion)))
        return std::nullopt;

    QString notice = noticeTemplate;
    const qsizetype placeholder = notice.indexOf(QStringLiteral("%v"));
    if (placeholder >= 0)
        notice.replace(placeholder, 2, *versionText);
    const QString message =
        textBetween(messageAnswer, QStringLiteral("ite(\""), QStringLiteral("\");")).value_or(QString());
    // The message is added only when it is longer than five characters and the program's own
    // version is below 10.0, which is 100 in tenths.
    if (message.size() > 5 && appVersion < 100)
        notice += u'\r' + message;
    return notice;
}

void run(App& app) {
    app.appVersion = versionTimesTen(App::ShortVersion());
    if (platform::siteBase().isEmpty())
        return;
    const auto messageAnswer = post(kMessagePath);
    if (!messageAnswer)
        return;
    const auto versionAnswer = post(kVersionPath);
    if (!versionAnswer)
        return;
    const auto notice = noticeFor(*messageAnswer, *versionAnswer, app.appVersion, App::ltNewVersion());
    if (!notice)
        return;
    app.msgOK = 0; // only a fresh OK opens the page
    app.showMessage(*notice, MessageKind::Question);
    if (app.msgOK == 1)
        pageOpenerSlot().value()(siteAddress(kProductPage));
}

platform::ScopedOverride<int> overrideDeadlineForTesting(int milliseconds) {
    return {deadlineSlot(), milliseconds};
}

platform::ScopedOverride<platform::UrlOpener> overridePageOpenerForTesting(platform::UrlOpener opener) {
    return {pageOpenerSlot(), std::move(opener)};
}

} // namespace versioncheck
