#pragma once
// Where the draw of a throw takes its randomness from.
//  - Range(a, b): a whole number uniform from a (included) up to b
//    (excluded), a < b.

namespace rules {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Range(int a, int b) = 0;
};

}  // namespace rules
