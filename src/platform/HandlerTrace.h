#pragma once

#include <QStringList>

// Every bound window handler announces itself here before it runs. Normally nobody listens; a test
// switches the trace on to see which handlers an event reached, in order.
namespace handlertrace {

// Marks the announced handler as running for as long as it lives; handlers that run meanwhile were
// raised by that handler's own changes.
class Running {
  public:
    Running() = default;
    Running(Running&& other) noexcept : m_counted(other.m_counted) { other.m_counted = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    Running& operator=(Running&&) = delete;
    ~Running();

  private:
    friend Running record(const char* handler);
    bool m_counted = false;
};

void setActive(bool active);
// Keep the result while the handler runs.
[[nodiscard]] Running record(const char* handler);
// The handlers recorded since the last call, oldest first; the record is emptied.
QStringList take();
// Like take(), but only the handlers that an event reached directly, not those that a running
// handler raised.
QStringList takeOutermost();

} // namespace handlertrace
