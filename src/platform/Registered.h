#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace platform {

// An object of a higher layer that a lower one reaches through an interface the lower one owns: the
// higher layer registers how to find the object, the lower one asks for it.
template <class Interface> class Registered {
  public:
    static void setFinder(std::function<Interface*()> finder) { slot() = std::move(finder); }
    // The registered object; asking before the higher layer registered one is a fault.
    static Interface& get() {
        if (!slot())
            throw std::logic_error("nothing registered for a lower layer's interface");
        return *slot()();
    }

  private:
    static std::function<Interface*()>& slot() {
        static std::function<Interface*()> finder;
        return finder;
    }
};

} // namespace platform
