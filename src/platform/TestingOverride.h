#pragma once

#include <functional>
#include <utility>

namespace platform {

// Puts every overridable value back to what the program started with, whatever overrides are still
// alive. The test isolation calls it after each test.
void resetTestingOverrides();
void registerTestingReset(std::function<void()> reset);

// A value the program reads that tests may replace for a while (a time-out, an opener, a folder).
template <typename T> class OverridableValue {
  public:
    explicit OverridableValue(T initial) : m_initial(initial), m_value(std::move(initial)) {
        registerTestingReset([this] { m_value = m_initial; });
    }
    OverridableValue(const OverridableValue&) = delete;
    OverridableValue& operator=(const OverridableValue&) = delete;

    const T& value() const { return m_value; }
    T exchange(T value) { return std::exchange(m_value, std::move(value)); }

  private:
    const T m_initial;
    T m_value;
};

// Replaces an overridable value while it lives and puts the previous value back when it ends.
template <typename T> class [[nodiscard]] ScopedOverride {
  public:
    ScopedOverride(OverridableValue<T>& slot, T value)
        : m_slot(&slot), m_previous(slot.exchange(std::move(value))) {}
    ScopedOverride(ScopedOverride&& other) noexcept
        : m_slot(std::exchange(other.m_slot, nullptr)), m_previous(std::move(other.m_previous)) {}
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;
    ScopedOverride& operator=(ScopedOverride&&) = delete;
    ~ScopedOverride() {
        if (m_slot)
            m_slot->exchange(std::move(m_previous));
    }

  private:
    OverridableValue<T>* m_slot;
    T m_previous;
};

} // namespace platform
