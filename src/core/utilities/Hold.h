#pragma once

#include <functional>

/// One count on something that is held, given back when the hold goes out of scope or its owner dies.
/// Keep it in a routine's local variable, or in a `std::optional` or `std::vector` member.
class [[nodiscard]] Hold {
public:
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    ~Hold() { Release(); }

    /// Lets go early; a second call does nothing.
    void Release();

protected:
    explicit Hold(std::function<void()> release) : release(std::move(release)) {}

private:
    std::function<void()> release;
};
