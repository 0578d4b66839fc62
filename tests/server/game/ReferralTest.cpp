// Refer-and-earn: codes taken as records, friends applying them, redeeming
// whole fives; the server keeps the counts.
#include <gtest/gtest.h>

#include "GameServerHarness.h"

using namespace game;
using namespace game::testing;

namespace {

// Plays the referral scheme through one path, /inviteCheck.php, where the code member that is
// present decides what is asked: a player's own standing, applying a friend's code, or redeeming.
// The three request builders of the fixture each send one of these, always signed. A code has to
// be put on record through Status before others can apply it, and applied codes are what the owner
// later redeems in fives. GoogleTest makes a new fixture for each test, so each starts with a new
// server and an owner without a code.
class Referrals : public ::testing::Test {
protected:
    // Offers the code as the player's own and returns the player's standing. Once a code is on
    // record the offered one changes nothing, so the tests pass an empty one just to read the
    // standing.
    nlohmann::json Status(const Account& a, const std::string& code) {
        return h.PostJson("/inviteCheck.php",
                          {{"uid", a.uid}, {"platform", "android"}, {"device_id", "dev"}, {"my_invite_code", code}}, &a);
    }
    nlohmann::json Apply(const Account& a, const std::string& code) {
        return h.PostJson("/inviteCheck.php",
                          {{"uid", a.uid}, {"platform", "android"}, {"device_id", "dev"}, {"referral_code", code}}, &a);
    }
    // States counts of 500 that are deliberately untrue, to show that the server goes by its own.
    nlohmann::json Redeem(const Account& a, const std::string& code) {
        return h.PostJson("/inviteCheck.php",
                          {{"uid", a.uid},
                           {"platform", "android"},
                           {"device_id", "dev"},
                           {"my_referral_code", code},
                           {"total_referral_count", "500"},
                           {"total_redeemed_count", "0"},
                           {"total_redeemable_referrals_count", "500"},
                           {"total_rounded_redeemable_referrals_count", "500"}},
                          &a);
    }
    // A new player with its own code on record.
    Account Friend(int n) {
        std::string uid = "friend";
        uid += std::to_string(n);
        const Account a = h.Register(uid);
        // "FriendCode" has 10 characters and the number adds two, which makes the 12 a code needs;
        // friend 0 gets FriendCode10 and friend 5 FriendCode15. This holds for n from 0 to 89.
        std::string code = "FriendCode";
        code += std::to_string(10 + n);
        EXPECT_EQ(Status(a, code)["userReferExist"], true);
        return a;
    }

    // Must be declared before the owner, whose initialiser registers through it.
    GameServerHarness h;
    Account owner = h.Register("owner");
    const std::string ownerCode = "Own3rCodeAbc";
};

TEST_F(Referrals, AWellFormedUnusedCodeBecomesTheRecordInTheSameReply) {
    // The whole reply is compared, so a missing or additional member fails too.
    EXPECT_EQ(Status(owner, ownerCode), (nlohmann::json{{"result", true},
                                                        {"userInfoExist", true},
                                                        {"userReferExist", true},
                                                        {"refer_code", ownerCode},
                                                        {"referral_count", 0},
                                                        {"total_redeemed", 0},
                                                        {"total_redeemable", 0},
                                                        {"isBlocked", 0},
                                                        {"isRedeemed", 0},
                                                        {"redeemedCode", nullptr},
                                                        {"referCodeValid", true}}));
    // The offered code has 12 letters and is unused, so it would be accepted from a player without
    // one; here the existing record wins.
    EXPECT_EQ(Status(owner, "SomeOtherCod")["refer_code"], ownerCode) << "the record keeps its code";

    const Account other = h.Register("other");
    // One reason each: taken, 6 characters, 13 characters, a dash, a letter outside ASCII, and
    // empty. The same player tries them all, which also shows that a refused code leaves no record
    // behind.
    for (const char* bad : {"Own3rCodeAbc" /* taken */, "Short1", "ThirteenChars", "Has-Dash0000", "Ümlaut000000", ""}) {
        const auto reply = Status(other, bad);
        EXPECT_EQ(reply["userInfoExist"], true) << bad;
        EXPECT_EQ(reply["userReferExist"], false) << bad;
        EXPECT_EQ(reply["referCodeValid"], false) << bad;
    }
    // A uid that is not registered gets an ordinary answer without a signature, and the code
    // offered with it does not matter.
    EXPECT_EQ(h.PostJson("/inviteCheck.php",
                         {{"uid", "nobody"}, {"platform", "android"}, {"device_id", "d"}, {"my_invite_code", ownerCode}})
                  ["userInfoExist"],
              false);
}

TEST_F(Referrals, FriendsApplyACodeOnceAndTheOwnerRedeemsWholeFives) {
    // Puts the owner's code on record; without this the friends below would apply an unknown code.
    Status(owner, ownerCode);
    std::vector<Account> friends;
    // Six friends, of whom five apply at first; the last is kept back to show what a refused
    // attempt leaves behind.
    for (int n = 0; n < 6; ++n) friends.push_back(Friend(n));
    for (int n = 0; n < 5; ++n) {
        const auto reply = Apply(friends[n], ownerCode);
        EXPECT_EQ(reply, (nlohmann::json{{"result", true}, {"userInfoExist", true}, {"userReferExist", true},
                                         {"referCodeValid", true}}));
    }
    const auto applied = Status(friends[0], "");
    // In a friend's standing this says that the friend has applied a code, not that anything was
    // paid out.
    EXPECT_EQ(applied["isRedeemed"], 1);
    EXPECT_EQ(applied["redeemedCode"], ownerCode);

    struct Refusal {
        const char* name;
        Account by;
        std::string code;
    };
    // Each has a single cause. FriendCode15 is a real code, that of friend 5, so friend 0 is
    // refused only for having applied one already; friend 5 has applied none, so only the unknown
    // code stands in the way.
    for (const auto& r : {Refusal{"own code", owner, ownerCode}, Refusal{"unknown code", friends[5], "NoSuchCode12"},
                          Refusal{"second code", friends[0], "FriendCode15"},
                          Refusal{"again", friends[1], ownerCode}}) {
        EXPECT_EQ(Apply(r.by, r.code)["referCodeValid"], false) << r.name;
    }
    auto status = Status(owner, "");
    EXPECT_EQ(status["referral_count"], 5);
    EXPECT_EQ(status["total_redeemable"], 5);
    EXPECT_EQ(Status(friends[5], "")["referral_count"], 0) << "a refused code counts for nobody";

    // The earlier refusal did not use up this friend's one application.
    EXPECT_EQ(Apply(friends[5], ownerCode)["referCodeValid"], true);
    // Six referrals are open at this point, so the wrong code is the only reason for the refusal.
    EXPECT_EQ(Redeem(owner, "NotMyCode123")["result"], false);
    // Of the 6 open referrals one whole five is redeemed, which leaves 6 - 5 = 1.
    EXPECT_EQ(Redeem(owner, ownerCode)["result"], true) << "the stated counts are ignored";
    status = Status(owner, "");
    EXPECT_EQ(status["referral_count"], 6);
    EXPECT_EQ(status["total_redeemed"], 5);
    EXPECT_EQ(status["total_redeemable"], 1);
    EXPECT_EQ(Redeem(owner, ownerCode)["result"], false) << "fewer than five left";
    EXPECT_EQ(Status(owner, "")["total_redeemed"], 5);
}

TEST_F(Referrals, ABlockedPlayerRedeemsNothing) {
    Status(owner, ownerCode);
    // Exactly enough for one redemption, so that only the block can explain the refusal below.
    for (int n = 0; n < 5; ++n) Apply(Friend(n), ownerCode);
    h.storage.Transact([&](StorageTransaction& store) {  // as an operator would
        auto record = store.ReferralByCode(ownerCode);
        record->isBlocked = true;
        // Writes the changed record back in the same transaction that read it.
        store.SaveReferral(*record);
    });
    EXPECT_EQ(Status(owner, "")["isBlocked"], 1);
    EXPECT_EQ(Redeem(owner, ownerCode)["result"], false);
    // The block refuses the redemption but keeps the referrals collected so far.
    EXPECT_EQ(Status(owner, "")["total_redeemable"], 5);
}

TEST_F(Referrals, RequestsMustBeSignedAndWellFormed) {
    const nlohmann::ordered_json status{
        {"uid", owner.uid}, {"platform", "android"}, {"device_id", "d"}, {"my_invite_code", ownerCode}};
    EXPECT_EQ(h.Post("/inviteCheck.php", status.dump()).status, 403);
    // Signed, but with none of the three code members, so it does not say what is asked.
    EXPECT_EQ(h.Post("/inviteCheck.php", R"({"uid":"owner","platform":"android","device_id":"d"})", &owner).status, 400);
    EXPECT_EQ(h.Post("/inviteCheck.php",
                     R"({"uid":"owner","platform":"android","device_id":"d","my_referral_code":"Own3rCodeAbc"})",
                     &owner)
                  .status,
              400)
        << "the stated counts must be there, though they are not used";
    // The same body that got 403 above passes once it is signed, so the signature was all it
    // lacked.
    EXPECT_FALSE(h.PostJson("/inviteCheck.php", status, &owner).contains("error"));
}

}  // namespace
