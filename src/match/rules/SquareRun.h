#pragma once
// A token's walk: the squares it stands on, in order, with no allocation.

#include <array>
#include <cstdint>

namespace rules {

class SquareRun {
public:
    // The longest walk: a captured token's 50 squares back and its base.
    static constexpr int kCapacity = 51;

    void PushBack(int square) { squares_[count_++] = static_cast<std::uint8_t>(square); }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    int operator[](int i) const { return squares_[i]; }
    int back() const { return squares_[count_ - 1]; }
    const std::uint8_t* begin() const { return squares_.data(); }
    const std::uint8_t* end() const { return squares_.data() + count_; }

private:
    std::array<std::uint8_t, kCapacity> squares_;  // only the first count_ are set
    std::uint8_t count_ = 0;
};

}  // namespace rules
