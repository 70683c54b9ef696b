/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "platform/TestingOverride.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::function<void()>>& resets() {
    // A function-local static, it exists even when registration happens during static
    // initialisation.
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

void registerTestingReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetTestingOverrides() {
    for (const auto& reset : resets())
        reset();
}

} // namespace platform
