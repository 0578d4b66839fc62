// The seat tables: every board position, seat and list index as each device
// of a two-, three- or four-seat table sees them.
#include "online/SeatMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using online::SeatMap;

namespace {

SeatMap Table(int n) {
    std::vector<int> actors;
    for (int a = 1; a <= n; ++a) actors.push_back(a);
    return SeatMap(actors);
}

}  // namespace

// The actor at board positions 1..4 (-1 empty, 0 unused) per seat count and own actor.
TEST(SeatMap, EveryDeviceSeesItsOwnPositionsAndTheMappingsAgree) {
    struct Case {
        int n, me;
        std::vector<int> byPopup;  // positions 1..4
    };
    const Case cases[] = {
        {2, 1, {1, 0, 2, 0}},      {2, 2, {2, 0, 1, 0}},
        {3, 1, {1, 2, 3, -1}},     {3, 2, {2, 3, -1, 1}},     {3, 3, {3, -1, 1, 2}},
        {4, 1, {1, 2, 3, 4}},      {4, 2, {2, 3, 4, 1}},      {4, 3, {3, 4, 1, 2}},  {4, 4, {4, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + ", me " + std::to_string(c.me));
        const SeatMap seats = Table(c.n);
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(seats.PhotonIdByPopup(c.me, p), c.byPopup[p - 1]) << "popup " << p;
        for (int a = 1; a <= c.n; ++a) {
            const int popup = seats.PopupIndexByPhotonId(c.me, a);
            EXPECT_EQ(seats.PhotonIdByPopup(c.me, popup), a);
            const int turn = seats.TurnIdByPhotonId(c.me, a);
            EXPECT_EQ(seats.PhotonIdByTurn(c.me, turn), a);
            // Seat 0 is this device at position 1; the list index follows [me, others ascending].
            EXPECT_EQ(turn == 0, a == c.me);
            EXPECT_EQ(seats.ListIdByPhotonId(c.me, a), a == c.me ? 0 : a > c.me ? a - 1 : a);
            EXPECT_EQ(seats.ListIdByPopup(c.me, popup), seats.ListIdByPhotonId(c.me, a));
        }
        EXPECT_EQ(seats.SkippablePosition(c.me), c.n == 3 ? 4 - c.me : -1);
    }
}

TEST(SeatMap, TheWorkedExamples) {
    const SeatMap four = Table(4);
    std::vector<int> photonIds, listIds;
    for (int t = 0; t < 4; ++t) {
        photonIds.push_back(four.PhotonIdByTurn(3, t));
        listIds.push_back(four.ListIdByPhotonId(3, photonIds.back()));
    }
    EXPECT_EQ(photonIds, (std::vector<int>{3, 4, 1, 2}));
    EXPECT_EQ(listIds, (std::vector<int>{0, 3, 1, 2}));

    const SeatMap three = Table(3);
    EXPECT_EQ(three.ListIdByPopup(3, 2), -1) << "the empty position";
    const SeatMap two = Table(2);
    EXPECT_EQ(two.PopupIndexByPhotonId(1, 1), 1);
    EXPECT_EQ(two.PopupIndexByPhotonId(1, 2), 3);
    EXPECT_EQ(two.ListIdByPopup(2, 3), 1);
}

TEST(SeatMap, InputsOutsideTheTableGiveTheOutOfRangeValues) {
    const SeatMap four = Table(4);
    for (int bad : {-1, 0, 5, 7}) {
        EXPECT_EQ(four.TurnIdByPhotonId(1, bad), -1) << bad;
        EXPECT_EQ(four.PopupIndexByPhotonId(1, bad), -1) << bad;
        EXPECT_EQ(four.ListIdByPhotonId(1, bad), -1) << bad;
        EXPECT_EQ(four.PhotonIdByPopup(1, bad), 0) << bad;
        EXPECT_EQ(four.ListIdByPopup(1, bad), -1) << bad;
    }
    for (int bad : {-1, 4, 9}) EXPECT_EQ(four.PhotonIdByTurn(1, bad), -1) << bad;
    // This device outside the table (not in a room: -1), and tables of no usable size.
    for (const SeatMap& seats : {Table(4), Table(1), Table(5), SeatMap()}) {
        const int me = seats.size() == 4 ? -1 : 1;
        EXPECT_EQ(seats.PhotonIdByTurn(me, 0), -1);
        EXPECT_EQ(seats.TurnIdByPhotonId(me, 1), -1);
        EXPECT_EQ(seats.PopupIndexByPhotonId(me, 1), -1);
        EXPECT_EQ(seats.PhotonIdByPopup(me, 1), 0);
        EXPECT_EQ(seats.ListIdByPopup(me, 1), -1);
        EXPECT_EQ(seats.SkippablePosition(me), -1);
    }
}

// A table whose actors are not 1..n: a player left during the search and
// another came in, and a bot seat follows the real players.
TEST(SeatMap, ActorsWithGapsKeepTheSameSeatOrder) {
    const SeatMap seats(std::vector<int>{1, 3, 4});
    EXPECT_EQ(seats.PhotonIdByTurn(3, 0), 3);
    EXPECT_EQ(seats.PhotonIdByTurn(3, 1), 4);
    EXPECT_EQ(seats.PhotonIdByTurn(3, 2), 1);
    // As the second of actors 1..3 sees them.
    EXPECT_EQ(seats.PopupIndexByPhotonId(3, 1), 4);
    EXPECT_EQ(seats.PhotonIdByPopup(3, 2), 4);
    EXPECT_EQ(seats.PhotonIdByPopup(3, 3), -1);
    EXPECT_EQ(seats.ListIdByPhotonId(3, 4), 2);
    EXPECT_EQ(seats.ListIdByPhotonId(4, 1), 1);
    EXPECT_EQ(seats.TurnIdByPhotonId(1, 2), -1) << "actor 2 left";
}
