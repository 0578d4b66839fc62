/*
 * Checks random keys and the array shuffle by their properties, since no exact output can be
 * expected. A component on a headless host makes keys after one step, and each key must match a
 * pattern; the shuffle is static and runs on a plain vector.
 */
#include "match/state/KeyGen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "engine/GameObject.h"
#include "host/HeadlessHost.h"

TEST(KeyGen, GroupsOfLettersAndDigitsWithinTheirLimits) {
    host::HeadlessHost host;
    auto* keys = engine::GameObject::Create("KeyGen")->AddComponent<KeyGen>();
    host.Step();
    ASSERT_EQ(keys->alpb.size(), 26u);
    EXPECT_EQ(keys->num.front(), "1");
    EXPECT_EQ(keys->num.back(), "0");
    // Requests outside the limits are pulled in: 1 group of 9 comes back as two groups of five, 7
    // groups of 2 as five groups of three.
    const struct {
        int nodes, chars;
        const char* shape;
    } cases[] = {
        {1, 9, "[a-z0-9]{5}-[a-z0-9]{5}"},
        {7, 2, "[a-z0-9]{3}(-[a-z0-9]{3}){4}"},
        {3, 4, "[a-z0-9]{4}(-[a-z0-9]{4}){2}"},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 20; ++i) {
            const std::string key = keys->generateKey(c.nodes, c.chars);
            EXPECT_TRUE(std::regex_match(key, std::regex(c.shape))) << key;
            // The cursors run on: within a call a letter or digit comes back only after all of its kind.
            std::string letters;
            std::copy_if(key.begin(), key.end(), std::back_inserter(letters), [](char ch) { return ch >= 'a'; });
            std::sort(letters.begin(), letters.end());
            EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end()) << key;
        }
}

TEST(KeyGen, ShuffleKeepsEveryElementAndMovesThem) {
    host::HeadlessHost host;
    std::vector<int> values(20);
    for (int i = 0; i < 20; ++i) values[static_cast<std::size_t>(i)] = i;
    auto shuffled = values;
    KeyGen::shuffleArray(shuffled);
    EXPECT_NE(shuffled, values);
    std::sort(shuffled.begin(), shuffled.end());
    // The values were built ascending, so sorting undoes the shuffle and a lost or doubled element
    // would show here.
    EXPECT_EQ(shuffled, values);
}
