/*
 * Writes seat and token state as JSON text and reads it back. The three status writers share
 * StatusText and their readers share ReadEach, each supplying only the conversion of a single
 * entry. Both sides meet in the seat key and the member names, so a change to either must be made
 * in the writer and the reader together. Readers go through LenientJson and check the shape before
 * using it.
 */
#include "online/TableState.h"

#include <functional>

#include "net/LenientJson.h"

namespace online::table_state {

namespace {

using net::Json;
using net::LenientJson;

bool KnownActor(int actor) { return actor >= 1 && actor <= 4; }

std::string StatusText(const std::vector<SeatStatus>& seats, const std::function<Json(const SeatStatus&)>& entry) {
    Json all = Json::object();
    // An actor outside 1..4 still gets its key, with an empty object; a repeated actor overwrites
    // its earlier entry.
    for (const SeatStatus& s : seats) all[SeatKey(s.actor)] = KnownActor(s.actor) ? entry(s) : Json::object();
    return all.dump();
}

template <class T>
std::map<std::string, T> ReadEach(const std::string& text, const char* member, T (*read)(const Json&, std::string_view)) {
    // Stays empty when the text does not hold a JSON object.
    std::map<std::string, T> out;
    const Json all = LenientJson::Parse(text);
    if (!all.is_object()) return out;
    // An entry without the member is left out of the result rather than read as false or 0. The {}
    // written for an unknown actor therefore disappears on reading, and callers must expect
    // missing seats.
    for (const auto& [key, entry] : all.items())
        if (entry.is_object() && entry.contains(member)) out[key] = read(entry, member);
    return out;
}

}  // namespace

std::string SeatKey(int actor) {
    std::string key = "pID";  // appended: the compiler misreads "literal" + temporary here
    key += std::to_string(actor);
    return key;
}

std::string PositionsText(int actor, const SeatPlaces& places) {
    Json pos = Json::array();
    for (std::size_t t = 0; t < places.size(); ++t) {
        Json token = Json::object();
        // Names count from one, so index 0 is "p1". ReadPositions goes by array order and does not
        // look at the name.
        token["name"] = std::string(1, 'p') + std::to_string(t + 1);
        token["score"] = places[t].score;
        token["activated"] = places[t].activated;
        pos.push_back(std::move(token));
    }
    Json all = Json::object();
    all["player"] = SeatKey(actor);
    all["pos"] = std::move(pos);
    return all.dump();
}

std::string ConnectText(const std::vector<SeatStatus>& seats) {
    return StatusText(seats, [](const SeatStatus& s) { return Json{{"isConnected", s.connected}}; });
}

std::string MissedText(const std::vector<SeatStatus>& seats) {
    return StatusText(seats, [](const SeatStatus& s) { return Json{{"missed", s.missed}}; });
}

std::string FinishText(const std::vector<SeatStatus>& seats) {
    return StatusText(seats, [](const SeatStatus& s) {
        Json e = Json::object();
        e["isFinished"] = s.finished;
        e["Rank"] = s.rank;
        return e;
    });
}

// On false, `out` keeps its former content; on true it has been replaced entirely.
bool ReadPositions(const std::string& text, SeatPlaces& out) {
    const Json all = LenientJson::Parse(text);
    const Json* pos = LenientJson::Find(all, "pos");
    if (pos == nullptr || !pos->is_array()) return false;
    // Reset first, so a short array leaves the remaining tokens at score 0 and not activated. With
    // more than four elements the extra ones are ignored.
    out = {};
    for (std::size_t t = 0; t < out.size() && t < pos->size(); ++t) {
        out[t].score = LenientJson::Int((*pos)[t], "score");
        out[t].activated = LenientJson::Bool((*pos)[t], "activated");
    }
    return true;
}

std::map<std::string, bool> ReadConnect(const std::string& text) {
    return ReadEach<bool>(text, "isConnected", &LenientJson::Bool);
}

std::map<std::string, int> ReadMissed(const std::string& text) { return ReadEach<int>(text, "missed", &LenientJson::Int); }

std::map<std::string, FinishEntry> ReadFinish(const std::string& text) {
    // The type is named explicitly because it cannot be deduced from a lambda; having no captures,
    // the lambda converts to the function pointer ReadEach takes. "isFinished" decides whether an
    // entry counts, so one holding only "Rank" is skipped.
    return ReadEach<FinishEntry>(text, "isFinished", [](const Json& entry, std::string_view member) {
        return FinishEntry{LenientJson::Bool(entry, member), static_cast<int>(LenientJson::Int(entry, "Rank"))};
    });
}

}  // namespace online::table_state
