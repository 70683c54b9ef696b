#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// A file or folder operation failed; errorNumber carries the system's error code where known.
class IOException : public std::runtime_error {
  public:
    IOException(const QString& message, int errorNumber = 0)
        : std::runtime_error(message.toStdString()), ErrorNumber(errorNumber) {}
    int ErrorNumber;
};

} // namespace platform
