/*
 * Keeps the match and user state in static members, so code reads and writes it without an
 * instance. The changeable fields are thread_local: each thread has its own copy that starts from
 * the defaults, and a value set on one thread is not seen on another. SaveData copies part of this
 * state to and from the preference store. The seat list starts empty and has to be filled, as
 * setPlayerData does, before saved seats can be restored into it.
 */
#pragma once
// The shared state record of the whole run: mode and seats of the match,
// local player entries, online flags, statistics and identifiers.

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"

class GameObj {
public:
    // A local player entry: a pass-and-play seat or a place in the winner list.
    struct player {
        std::string Name;
        std::string Color;
        player() = default;
        player(std::string name, std::string color) : Name(std::move(name)), Color(std::move(color)) {}
    };

    static inline thread_local bool is_AndroidEditor = true;
    static inline thread_local bool is_iPhoneEditor = false;
    static inline thread_local bool isFreshUser = true;
    static inline thread_local std::string screenName;
    static inline thread_local std::string prevScreenName;
    static inline thread_local bool isComputerMode = false;
    // SaveData restores this only from 2 to 4 and numOfComPlayers only from 1 to 3.
    static inline thread_local int numOfPlayers = 2;
    static inline thread_local int numOfComPlayers = 1;
    static inline thread_local int lobbyNumber = 1;
    static inline thread_local int connectingScreenNameLength = 16;
    static inline thread_local int winCount = 0;
    static inline thread_local int loseCount = 0;
    static inline thread_local double userCoins = 0;
    static inline thread_local int user2PWins = 0;
    static inline thread_local int user3PWins = 0;
    static inline thread_local int user4PWins = 0;
    static inline thread_local int userMatches = 0;
    static inline thread_local std::string SelectedColor = "BLUE";
    static inline thread_local std::string modeSelected;
    // Defined in the source file because its first value is drawn at random; each thread draws its
    // own.
    static thread_local std::string playerName;
    static inline thread_local std::vector<player> playerData;
    // The order is the index that GetColorIndex returns, so tables held per colour must keep the
    // same order.
    static inline const std::array<std::string, 4> COLORS = {"BLUE", "RED", "GREEN", "YELLOW"};
    // Parallel to COLORS. HexConverter::ColorStringToColor holds the same shades as hex text, 39,
    // 175, 255 being 27AFFF, so a changed shade must change in both places.
    static inline const std::array<engine::Color, 4> _exitPlayerColor = {
        engine::Color::FromBytes(39, 175, 255), engine::Color::FromBytes(237, 28, 36),
        engine::Color::FromBytes(1, 161, 74), engine::Color::FromBytes(255, 222, 23)};
    static inline thread_local bool isOnline = false;
    static inline thread_local bool isLocal = false;
    static inline thread_local bool isGuest = false;
    static inline thread_local bool isWorldWide = false;
    static inline thread_local bool isJoining = false;
    static inline thread_local double roomCode = 99999999;
    // Utility::SaveImageToResource compares its key with this same text written as a literal; the
    // two must stay equal.
    static inline const std::string saved_image_path = "SAVED_IMAGE_PATH";
    static inline const std::string saved_image_name = "SAVED_IMAGE_NAME";
    static inline const std::string saved_flag_path = "SAVED_FLAG_PATH";
    static inline thread_local std::string UDID;
    static inline thread_local std::string DEVICE_ID;
    static inline thread_local std::string PLATFORM = "editor";
    static inline thread_local std::string MY_REFER_CODE;
    static inline thread_local std::string REFERRAL_CODE;
    static inline thread_local double TOTAL_REFERRALS_COUNT = 0;
    static inline thread_local double TOTAL_REDEEMED_COUNT = 0;
    static inline thread_local double TOTAL_REDEEMABLE_REFERRALS_COUNT = 0;
    static inline thread_local double m_TOTAL_ROUNDED_REDEEMABLE_REFERRALS_COUNT = 0;
    static inline thread_local std::string COUNTRY_NAME;

    // Four default entries, one per colour.
    static void setPlayerData();
    // Position of `color` in COLORS (exact match), or -1.
    static int GetColorIndex(const std::string& color);
};
