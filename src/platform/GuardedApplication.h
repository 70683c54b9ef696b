#pragma once

#include <QApplication>

namespace platform {

// The QApplication that keeps exceptions out of Qt's event loop.
class GuardedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
