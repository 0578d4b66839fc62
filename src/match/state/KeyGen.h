#pragma once
// A dashed random key of letters and digits ("4k2-b9x"), from shuffled
// copies of the alphabet and the ten digits made on the first frame.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Random.h"

class KeyGen : public engine::Behaviour {
public:
    std::vector<std::string> alpb;  // "a" to "z"
    std::vector<std::string> num;   // "1" to "9", then "0"

    void Start() override;

    // nodeCount groups (2 to 5) of nodeCharCount characters (3 to 5) joined
    // by "-"; each character a digit or a letter at even odds.
    std::string generateKey(int nodeCount, int nodeCharCount);

    // Fisher-Yates, in place.
    template <class T>
    static void shuffleArray(std::vector<T>& arr) {
        for (int i = static_cast<int>(arr.size()) - 1; i > 0; --i)
            std::swap(arr[static_cast<std::size_t>(i)], arr[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    }
};
