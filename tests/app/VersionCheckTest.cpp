/*
 * Checks the question shown when a newer version is out, first as pure text handling and then as a
 * whole run. The table test passes the two downloaded scripts straight to noticeFor(). The fixture
 * tests call run() against a local HTTP server that stands in for the site, with dialogs answered
 * and recorded by ModalSeam and opened pages collected in a list. Each fixture test decides what
 * the version file holds, or leaves it unanswered.
 */
#include "app/VersionCheck.h"
#include "app/App.h"
#include "platform/Http.h"
#include "platform/ModalSeam.h"
#include "support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using platform::ModalSeam;

namespace {

// Holds the marker twice, to show that only the first one is replaced.
const QString kTemplate = QStringLiteral("New (v%v), %v again?");

class VersionCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        ModalSeam::reset();
        // The message is served in each test, while the version file exists only after
        // serveVersion().
        server.setBody(QString::fromLatin1(versioncheck::kMessagePath),
                       "document.write(\"A longer message\");");
    }
    void serveVersion(const QByteArray& body) {
        server.setBody(QString::fromLatin1(versioncheck::kVersionPath), body);
    }

    // The order of these members matters: siteBase needs the address of a server that already
    // exists, and pageOpener's function writes to opened. Members are destroyed in reverse, so
    // both overrides go before the things they refer to.
    LoopbackHttpServer server;
    App app;
    QStringList opened;
    const platform::ScopedOverride<QString> siteBase =
        platform::overrideSiteBaseForTesting(server.baseUrl() + u'/');
    const platform::ScopedOverride<platform::UrlOpener> pageOpener =
        versioncheck::overridePageOpenerForTesting([this](const QString& url) { opened << url; });
};

} // namespace

TEST(VersionNotice, MarkersNumbersAndMessage) {
    struct Case {
        const char* name;
        QString message;
        QString version;
        qint64 appVersion;
        std::optional<QString> expected;
    };
    const QString message = QStringLiteral("write(\"Hello world\");");
    // Versions compare as decimal numbers, not part by part: against 109, which stands for 10.9,
    // 10.91 is newer, while 10.10 counts as 10.1 and is older. The text between the markers goes
    // into the notice unchanged, blanks included. The message is added after a carriage return
    // only for versions below 10, and only if it has its markers and is long enough: "Hello world"
    // is, "Hello" is not.
    const Case cases[] = {
        {"equal", message, QStringLiteral("write('v10.9');"), 109, std::nullopt},
        {"newer", message, QStringLiteral("write('v10.91');"), 109,
         QStringLiteral("New (v10.91), %v again?")},
        {"10.10 is 10.1", message, QStringLiteral("write('v10.10');"), 109, std::nullopt},
        {"marker in other case, blanks kept", message, QStringLiteral("WRITE('V 11.0 ');"), 109,
         QStringLiteral("New (v 11.0 ), %v again?")},
        {"no start marker", message, QStringLiteral("write('11.0');"), 109, std::nullopt},
        {"no end marker", message, QStringLiteral("write('v11.0"), 109, std::nullopt},
        {"not a number", message, QStringLiteral("write('v11.0b');"), 109, std::nullopt},
        {"infinity is no number", message, QStringLiteral("write('vinf');"), 109, std::nullopt},
        {"message added below version 10", message, QStringLiteral("write('v9.5');"), 90,
         QStringLiteral("New (v9.5), %v again?\rHello world")},
        {"short message never added", QStringLiteral("write(\"Hello\");"), QStringLiteral("write('v9.5');"),
         90, QStringLiteral("New (v9.5), %v again?")},
        {"message without markers not added", QStringLiteral("Hello world"), QStringLiteral("write('v9.5');"),
         90, QStringLiteral("New (v9.5), %v again?")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versioncheck::noticeFor(c.message, c.version, c.appVersion, kTemplate), c.expected)
            << c.name;
    EXPECT_EQ(versioncheck::versionTimesTen(QStringLiteral("10.9")), 109);
}

TEST_F(VersionCheck, NewerVersionAsksAndOkOpensTheProductPage) {
    serveVersion("document.write('v10.91');");
    // The answer has to be queued before run(), which shows the dialog and acts on the answer
    // within the same call.
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    app.msgOK = 1;
    versioncheck::run(app);
    EXPECT_EQ(app.appVersion, 109);
    // The order counts too: the message is asked for before the version.
    EXPECT_EQ(server.requests(),
              QStringList({QStringLiteral("POST /products/kestrola/files/kst-message.js"),
                           QStringLiteral("POST /products/kestrola/files/kst-version.js")}));
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text,
              QStringLiteral("A new version (v10.91) is available. Would like to go to the download page?"));
    EXPECT_EQ(ModalSeam::showings()[0].buttons.size(), 2);
    EXPECT_EQ(opened, QStringList{server.baseUrl() + QStringLiteral("/products/kestrola/")});

    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton2")));
    // Emptied so that the check below sees only the second run. The showings are not reset, so
    // their count goes from 1 to 2.
    opened.clear();
    versioncheck::run(app);
    EXPECT_EQ(ModalSeam::showings().size(), 2);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(VersionCheck, NothingShownWhenNotNewerOrUnreadable) {
    // In turn: the same version, a lower one, a text without markers, and markers around something
    // that is no number.
    for (const QByteArray& body :
         {QByteArray("document.write('v10.9');"), QByteArray("document.write('v10.10');"),
          QByteArray("version 11.0"), QByteArray("document.write('vnext');")}) {
        serveVersion(body);
        app.msgOK = 1;
        versioncheck::run(app);
        EXPECT_TRUE(ModalSeam::showings().isEmpty()) << body.toStdString();
        EXPECT_TRUE(opened.isEmpty());
    }
}

TEST_F(VersionCheck, NoAnswerInTimeShowsNothing) {
    // The returned object is kept in a variable so that it lives until the end of the test.
    const auto deadline = versioncheck::overrideDeadlineForTesting(300); // the version file is never answered
    QElapsedTimer clock;
    clock.start();
    versioncheck::run(app);
    // A loose limit in milliseconds: it shows that run() comes back without an answer, not how
    // exactly it keeps the deadline.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(app.appVersion, 109);
}

TEST_F(VersionCheck, EmptySiteAddressSendsNothing) {
    // A version this high would bring up the question, so the silence below can only come from the
    // empty address.
    serveVersion("document.write('v99.0');");
    // Lies on top of the fixture's own override and ends before it, as locals are destroyed before
    // the fixture's members.
    const auto noSite = platform::overrideSiteBaseForTesting(QString());
    versioncheck::run(app);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(app.appVersion, 109);
}
