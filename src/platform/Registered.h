#pragma once

#include <functional>
#include <utility>

namespace platform {

// An object of a higher layer that a lower one reaches through an interface the lower one owns: the
// higher layer registers how to find the object, the lower one asks for it.
template <class Interface> class Registered {
  public:
    static void setFinder(std::function<Interface*()> finder) { slot() = std::move(finder); }
    // The registered object, or nullptr while none is registered.
    static Interface* find() { return slot() ? slot()() : nullptr; }

  private:
    static std::function<Interface*()>& slot() {
        static std::function<Interface*()> finder;
        return finder;
    }
};

} // namespace platform
