// Chat at a started table: quick-chat phrases at the sender's seat on every
// device, private chat asked, answered and typed in both directions, a bot
// seat's answer by chance, and the calls a device must not take.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "online/StartedTableFixture.h"
#include "rooms/Client.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using fixtures::StartedTable;

namespace {

const std::string kRows = "Canvas/MessagePanel/MessageBox/ScrollView/Viewport/Content/";
const std::string kHistory = std::string(StartedTable::kBox) + "CustomMsgObjects/messageHistory/Viewport/Content";

std::string Bubble(StartedTable& t, int on, int seat) { return "Canvas/MessagePops/MsgBox" + t.P(on, seat); }

void SendPhrase(StartedTable& t, int d, int row) {
    t.Tap(d, "Canvas/SendMessageButton");
    t.Tap(d, kRows + "msg_" + std::to_string(row), 0);
}

// Device `from` asks device `to` for a private chat, and `to` answers with `answer` ("" for none).
void Ask(StartedTable& t, int from, int to, const std::string& answer) {
    t.OpenPanel(from, to);
    t.Tap(from, std::string(StartedTable::kBox) + "CustomBtnObjects/customMessageBtn");
    if (!answer.empty()) t.Tap(to, "Canvas/MessageRequest/Frame" + t.P(to, from) + "/" + answer);
}

void Type(StartedTable& t, int d, const std::string& text) {
    t.h.On(d, [text] { MultiplayerController::_instance->_messageInputField->SetText(text); });
    t.Tap(d, std::string(StartedTable::kBox) + "CustomMsgObjects/SendButton");
}

std::vector<std::string> History(StartedTable& t, int d) {
    return t.h.Get<std::vector<std::string>>(d, [] {
        std::vector<std::string> rows;
        engine::GameObject* list = fixtures::BoardObject(kHistory);
        for (int c = 0; list != nullptr && c < list->childCount(); ++c) {
            engine::GameObject* row = list->GetChild(c);
            rows.push_back(row->name() + " " + row->Find("playerName")->GetComponent<ui::Text>()->text + ": " +
                           row->Find("message")->GetComponent<ui::Text>()->text);
        }
        return rows;
    });
}

}  // namespace

TEST(TableChat, APhraseShowsAtItsSendersSeatOnEveryDeviceForFiveSeconds) {
    StartedTable t(3);
    t.h.On(2, [] { prefs::PlayerPrefs::SetInt("IsGameChat", 1); });
    t.h.On(2, [] { MultiplayerController::_instance->ChatBtnVisibility(); });
    EXPECT_FALSE(t.Active(2, "Canvas/SendMessageButton"));

    for (int from = 0; from < 2; ++from) {
        SCOPED_TRACE("from device " + std::to_string(from));
        SendPhrase(t, from, 2);
        t.h.RunFor(0.6);
        for (int d = 0; d < 2; ++d) {
            EXPECT_TRUE(t.Active(d, Bubble(t, d, from))) << "device " << d;
            EXPECT_EQ(t.Text(d, Bubble(t, d, from) + "/Text"), "Good luck!");
            for (int other = 0; other < 3; ++other) {
                if (other == from) continue;
                EXPECT_FALSE(t.Active(d, Bubble(t, d, other)));
            }
        }
        EXPECT_FALSE(t.Active(2, "Canvas/MessagePops/MsgBox1"));  // chat off there
        EXPECT_FALSE(t.Active(2, Bubble(t, 2, from)));
        t.h.RunFor(4.2);  // 4.8 s after the press
        EXPECT_TRUE(t.Active(0, Bubble(t, 0, from)));
        t.h.RunFor(0.6);
        for (int d = 0; d < 2; ++d) EXPECT_FALSE(t.Active(d, Bubble(t, d, from)));
    }

    // A second phrase 3 s after the first keeps both bubbles until 5.25 s after the second.
    SendPhrase(t, 0, 1);
    t.h.RunFor(3);
    SendPhrase(t, 1, 3);
    t.h.RunFor(4.5);
    EXPECT_TRUE(t.Active(0, Bubble(t, 0, 0)));
    EXPECT_TRUE(t.Active(0, Bubble(t, 0, 1)));
    t.h.RunFor(1);
    EXPECT_FALSE(t.Active(0, Bubble(t, 0, 0)));
    EXPECT_FALSE(t.Active(0, Bubble(t, 0, 1)));
}

TEST(TableChat, AStrayOrOverlongPhraseIsCutOrDropped) {
    StartedTable t(3);
    auto say = [&](int d, const std::string& text) {
        t.h.On(d, [text] {
            online::RoomsClient().Rpc(MultiplayerController::kViewId, "ChatMessage", rooms::RpcTarget::All(),
                                      {engine::Value(text), engine::Value(std::string("You"))});
        });
        t.h.RunFor(0.6);
    };
    // Cut to its first 40 characters, and shown as it stands.
    say(1, "<b>" + std::string(100, 'x'));
    EXPECT_EQ(t.Text(0, Bubble(t, 0, 1) + "/Text"), "<b>" + std::string(37, 'x'));
    // Nothing from a player this device has blocked.
    t.Read<bool>(0, [](MultiplayerController& mc, auto&) { return mc.requestStatus[mc.GetListIdByPhotonId(3)] = "blocked", true; });
    say(2, "hello");
    EXPECT_FALSE(t.Active(0, Bubble(t, 0, 2)));
    EXPECT_TRUE(t.Active(1, Bubble(t, 1, 2)));
}

TEST(TableChat, APrivateChatIsAskedAnsweredAndTypedBothWays) {
    StartedTable t(3);
    const int balance = std::stoi(StartedTable::kBalance);

    // Accepted: device 0 pays, device 1 sees the card and accepts.
    Ask(t, 0, 1, "");
    EXPECT_EQ(std::stoi(t.Coins(0)), balance - 100);
    EXPECT_EQ(std::stoi(t.Coins(1)), balance);
    EXPECT_EQ(t.Text(0, "Canvas/CoinInfo/coins_player1/coins"), "9,900");
    const std::string card = "Canvas/MessageRequest/Frame" + t.P(1, 0);
    ASSERT_TRUE(t.Active(1, card));
    EXPECT_EQ(t.Text(1, card + "/message/userName"), "Player0");
    t.Tap(1, card + "/Accept");
    EXPECT_FALSE(t.Active(1, "Canvas/MessageRequest"));
    EXPECT_EQ(t.Status(1, 0), "accepted");
    EXPECT_EQ(t.Status(0, 1), "accepted");
    EXPECT_EQ(t.Toasts(0).back(), "\"Player...\" Accepted your request");

    // Typed messages: a closed panel lights the seat's mark; opening the panel shows the history.
    t.OpenPanel(0, 1);
    EXPECT_TRUE(t.Active(0, std::string(StartedTable::kBox) + "CustomMsgObjects"));
    EXPECT_FALSE(t.Active(0, std::string(StartedTable::kBox) + "CustomBtnObjects"));
    Type(t, 0, "hi there <i>");
    EXPECT_EQ(History(t, 0), std::vector<std::string>{"myStripe1 You: hi there <i>"});
    EXPECT_EQ(t.h.Get<std::string>(0, [] { return MultiplayerController::_instance->_messageInputField->text(); }), "");
    const std::string mark = "Canvas/ChatReceived/Bubble" + t.P(1, 0);
    EXPECT_TRUE(t.Active(1, mark));
    t.OpenPanel(1, 0);
    EXPECT_FALSE(t.Active(1, mark));
    EXPECT_EQ(History(t, 1), std::vector<std::string>{"opStripe1 Player0: hi there <i>"});
    Type(t, 1, std::string(150, 'y'));
    EXPECT_EQ(History(t, 0), (std::vector<std::string>{"myStripe1 You: hi there <i>", "opStripe1 Player1: " + std::string(100, 'y')}));
    EXPECT_EQ(std::stoi(t.Coins(0)), balance - 100);  // typing is free

    // Rejected: device 2 asks device 0, which rejects; the request button stays pressable.
    Ask(t, 2, 0, "Reject");
    EXPECT_EQ(t.Status(2, 0), "rejected");
    EXPECT_EQ(t.Status(0, 2), "rejected");
    EXPECT_EQ(t.Toasts(2).back(), "\"Player...\" Rejected your request");
    EXPECT_EQ(std::stoi(t.Coins(2)), balance - 100);

    // Blocked: device 2 asks device 1, which blocks; device 2 can ask no more, and is not heard.
    Ask(t, 2, 1, "Block");
    EXPECT_EQ(t.Status(2, 1), "blocked");
    EXPECT_EQ(t.Status(1, 2), "blocked");
    t.OpenPanel(2, 1);
    EXPECT_FALSE(t.h.Get<bool>(2, [] {
        return fixtures::BoardObject(std::string(StartedTable::kBox) + "CustomBtnObjects/customMessageBtn")
            ->GetComponent<ui::Button>()
            ->interactable;
    }));
    t.Tap(2, std::string(StartedTable::kBox) + "BackButton");
    t.Read<bool>(2, [](MultiplayerController& mc, auto&) { return mc.requestStatus[mc.GetListIdByPhotonId(2)] = "", true; });
    Ask(t, 2, 1, "");
    EXPECT_EQ(std::stoi(t.Coins(2)), balance - 300);  // paid, and never answered
    EXPECT_FALSE(t.Active(1, "Canvas/MessageRequest"));
    t.h.RunFor(6);
    EXPECT_EQ(t.Status(2, 1), "");
}

TEST(TableChat, TheBlockSwitchEmptiesTheHistoryAndDropsWhatTheBlockedSends) {
    StartedTable t(2);
    Ask(t, 0, 1, "Accept");
    t.OpenPanel(1, 0);
    Type(t, 1, "one");
    t.Tap(1, std::string(StartedTable::kBox) + "BackButton");
    t.OpenPanel(0, 1);
    ASSERT_EQ(History(t, 0).size(), 1u);
    t.Tap(0, std::string(StartedTable::kBox) + "BlockCheckBox/Background");
    EXPECT_EQ(t.Status(0, 1), "blocked");
    EXPECT_TRUE(History(t, 0).empty());
    EXPECT_FALSE(t.Active(0, std::string(StartedTable::kBox) + "CustomMsgObjects"));
    t.Tap(0, std::string(StartedTable::kBox) + "BackButton");

    // The other device still takes itself for accepted: what it sends is dropped here.
    t.OpenPanel(1, 0);
    Type(t, 1, "two");
    t.Tap(1, std::string(StartedTable::kBox) + "BackButton");
    EXPECT_FALSE(t.Active(0, "Canvas/ChatReceived/Bubble3"));
    t.h.On(1, [] { online::RoomsClient().Rpc(MultiplayerController::kViewId, "CustomMessageRequest", rooms::RpcTarget::Others()); });
    t.h.RunFor(0.5);
    EXPECT_FALSE(t.Active(0, "Canvas/MessageRequest"));

    // Switched off again: the request button is back, the history stays empty.
    t.OpenPanel(0, 1);
    t.Tap(0, std::string(StartedTable::kBox) + "BlockCheckBox/Background");
    EXPECT_EQ(t.Status(0, 1), "");
    EXPECT_TRUE(t.Active(0, std::string(StartedTable::kBox) + "CustomBtnObjects"));
    EXPECT_TRUE(History(t, 0).empty());
}

TEST(TableChat, OnlyTheAskedPlayerAnswersAndOnlyOnce) {
    StartedTable t(3);
    auto answer = [&](int from, int to, const std::string& status) {
        t.h.On(from, [to, status] {
            online::RoomsClient().Rpc(MultiplayerController::kViewId, "CustomMessageRequestResponse",
                                      rooms::RpcTarget::Player(StartedTable::Actor(to)), {engine::Value(status)});
        });
        t.h.RunFor(0.3);
    };
    // Nobody was asked: an answer changes nothing.
    answer(1, 0, "Accept");
    EXPECT_EQ(t.Status(0, 1), "");
    // Device 0 asks device 1; device 2 forges an answer, then device 1 answers twice.
    Ask(t, 0, 1, "");
    answer(2, 0, "Accept");
    EXPECT_EQ(t.Status(0, 2), "");
    EXPECT_EQ(t.Status(0, 1), "");
    answer(1, 0, "Reject");
    answer(1, 0, "Accept");
    EXPECT_EQ(t.Status(0, 1), "rejected");
    EXPECT_EQ(t.Toasts(0).size(), 1u);
    // A typed message is taken only from a player this device has accepted.
    t.h.On(2, [] {
        online::RoomsClient().Rpc(MultiplayerController::kViewId, "SendTypedMessage", rooms::RpcTarget::Player(1),
                                  {engine::Value(std::string("psst"))});
    });
    t.h.RunFor(0.3);
    EXPECT_FALSE(t.Active(0, "Canvas/ChatReceived/Bubble" + t.P(0, 2)));
}

TEST(TableChat, ARequestThatCannotArriveIsNotPaidFor) {
    StartedTable t(3);
    t.h.On(2, [] { GameManager::DisconnectPhoton(); });
    t.h.RunFor(1);
    Ask(t, 0, 2, "");
    EXPECT_EQ(t.Coins(0), StartedTable::kBalance);
    // Too few coins: the coin check's toast, the panel closes, nothing sent.
    t.h.On(0, [] { prefs::PlayerPrefs::SetString("UserCoins", "99"); });
    Ask(t, 0, 1, "");
    EXPECT_EQ(t.Coins(0), "99");
    EXPECT_EQ(t.Toasts(0), std::vector<std::string>{"No Enough Coins"});
    EXPECT_FALSE(t.Active(1, "Canvas/MessageRequest"));
}

TEST(TableChat, ABotSeatAnswersByChanceAfterThreeToFiveSeconds) {
    StartedTable t(2);
    t.Read<bool>(0, [](MultiplayerController& mc, auto&) { return mc.isDummy[1] = true, true; });
    Ask(t, 0, 1, "");
    EXPECT_EQ(std::stoi(t.Coins(0)), std::stoi(StartedTable::kBalance) - 100);
    EXPECT_FALSE(t.Active(1, "Canvas/MessageRequest"));  // nothing goes to the seat's device
    EXPECT_TRUE(t.Toasts(0).empty());
    t.h.RunFor(2.4);  // 3 s after the press
    const std::size_t before = t.Toasts(0).size();
    t.h.RunFor(2.1);
    const std::vector<std::string> toasts = t.Toasts(0);
    ASSERT_EQ(toasts.size(), before + 1);
    EXPECT_EQ(toasts.back().rfind("\"Player...\" ", 0), 0u);
    EXPECT_NE(t.Status(0, 1), "");

    // About one answer in nine accepts.
    const std::map<std::string, int> counts = t.Read<std::map<std::string, int>>(0, [](MultiplayerController& mc, auto&) {
        std::map<std::string, int> seen;
        for (int k = 0; k < 900; ++k) {
            mc.ShowDummyResponse("Bot", 1);
            ++seen[mc.requestStatus[1]];
        }
        return seen;
    });
    EXPECT_NEAR(counts.at("accepted"), 100, 40);
    EXPECT_NEAR(counts.at("rejected"), 400, 60);
    EXPECT_NEAR(counts.at("blocked"), 400, 60);
}
