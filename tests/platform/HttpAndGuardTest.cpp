/*
 * Sends synchronous POST requests to a loopback server, then lets exceptions escape from an event
 * handler and from plain callables to see them reported or turned into a false result.
 */
#include "platform/ExceptionGuard.h"
#include "platform/Http.h"
#include "support/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(Http, PostGetsTheBodyAndADeadlineEndsASilentRequest) {
    LoopbackHttpServer server;
    server.setBody(QStringLiteral("/v.js"), "ite('v10.9');");
    EXPECT_EQ(platform::sendSync("POST", server.baseUrl() + QStringLiteral("/v.js"), 5000),
              std::optional<QString>(QStringLiteral("ite('v10.9');")));
    EXPECT_EQ(server.requests(), QStringList{QStringLiteral("POST /v.js")});

    QElapsedTimer clock;
    clock.start();
    // With a 300 ms deadline and a 3000 ms bound, a slow machine still passes.
    EXPECT_FALSE(platform::sendSync("POST", server.baseUrl() + QStringLiteral("/silent"), 300).has_value());
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(platform::sendSync("POST", QString(), 300).has_value());
}

namespace {
class Thrower : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("disk full");
        return QObject::event(e);
    }
};
} // namespace

TEST(ExceptionGuard, AnExceptionInAHandlerIsReportedAndStopsThere) {
    QString reported;
    platform::setUnhandledErrorReporter([&](const QString& what) { reported = what; });
    Thrower thrower;
    // The event is only queued here, and the queue owns it. The handler throws inside
    // processEvents(), so reaching the next check shows the exception went no further.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, QStringLiteral("disk full"));
    EXPECT_FALSE(platform::guarded([] { throw std::logic_error("x"); }));
    EXPECT_TRUE(platform::guarded([] {}));
    // The reporter holds a reference to the local string, so it must be gone before the test
    // returns.
    platform::setUnhandledErrorReporter(nullptr);
}
