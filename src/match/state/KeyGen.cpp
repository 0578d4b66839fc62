/*
 * Builds random keys from two shuffled pools. Start has to fill the pools before generateKey
 * indexes into them.
 */
#include "match/state/KeyGen.h"

#include <algorithm>

void KeyGen::Start() {
    alpb.clear();
    for (char c = 'a'; c <= 'z'; ++c) alpb.emplace_back(1, c);
    num.clear();
    for (char c : std::string("1234567890")) num.emplace_back(1, c);
}

std::string KeyGen::generateKey(int nodeCount, int nodeCharCount) {
    shuffleArray(num);
    shuffleArray(alpb);
    // Out-of-range sizes are pulled in, not refused: a request for 1 group of 9 gives 2 groups of
    // 5.
    nodeCount = std::clamp(nodeCount, 2, 5);
    nodeCharCount = std::clamp(nodeCharCount, 3, 5);
    // The cursors run on across the groups and wrap.
    std::size_t digit = 0, letter = 0;
    std::string key;
    for (int node = 0; node < nodeCount; ++node) {
        if (node > 0) key += '-';
        for (int i = 0; i < nodeCharCount; ++i) {
            if (engine::Random::Range(0, 2) == 1) {
                key += num[digit];
                digit = (digit + 1) % num.size();
            } else {
                key += alpb[letter];
                // A key has at most 25 characters, so no letter repeats within one; digits can,
                // from the eleventh on.
                letter = (letter + 1) % alpb.size();
            }
        }
    }
    return key;
}
