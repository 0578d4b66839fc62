#pragma once
// The table's state as the room keeps it, so that a board can be rebuilt
// from the room: texts of compact JSON, members in a fixed order.
//
//   "pID<a>"            {"player":"pID<a>","pos":[{"name":"p1","score":0,"activated":false},...]}
//   "ConnectStatus"     {"pID<a>":{"isConnected":true},...}
//   "MissedTurnStatus"  {"pID<a>":{"missed":0},...}
//   "FinishStatus"      {"pID<a>":{"isFinished":false,"Rank":0},...}
//
// The status objects hold one entry per seat in the writer's seat order; an
// actor outside 1..4 gets the empty object {}. Readers take what is there: a
// missing or unreadable text reads as no entries, a missing member as 0 or
// false.

#include <array>
#include <map>
#include <string>
#include <vector>

namespace online {

struct TokenPlace {
    int score = 0;  // steps along the path, 0..56
    bool activated = false;
    friend bool operator==(const TokenPlace&, const TokenPlace&) = default;
};
using SeatPlaces = std::array<TokenPlace, 4>;

struct SeatStatus {
    int actor = 0;
    bool connected = false;
    int missed = 0;
    bool finished = false;
    int rank = 0;  // 1 for the first finisher, 0 while unfinished
};

namespace table_state {

inline const char* const kTurn = "turnID";
inline const char* const kConnect = "ConnectStatus";
inline const char* const kMissed = "MissedTurnStatus";
inline const char* const kFinish = "FinishStatus";

std::string SeatKey(int actor);
std::string PositionsText(int actor, const SeatPlaces& places);
std::string ConnectText(const std::vector<SeatStatus>& seats);
std::string MissedText(const std::vector<SeatStatus>& seats);
std::string FinishText(const std::vector<SeatStatus>& seats);

// The four tokens of a positions text; false when it holds no "pos" array.
bool ReadPositions(const std::string& text, SeatPlaces& out);
// By seat key: whether it is connected / its missed turns.
std::map<std::string, bool> ReadConnect(const std::string& text);
std::map<std::string, int> ReadMissed(const std::string& text);
struct FinishEntry {
    bool finished = false;
    int rank = 0;
};
std::map<std::string, FinishEntry> ReadFinish(const std::string& text);

}  // namespace table_state
}  // namespace online
