/*
 * Types codes of seven, eight and nine characters into a join-room screen's input field and
 * expects the join button and its text to be active for the eight-character code alone.
 */
#include "frontend/RoomCodeTextController.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "fixtures/MatchServices.h"
#include "ui/InputField.h"

TEST(RoomCodeTextController, TheJoinButtonShowsAtExactlyEightCharacters) {
    fixtures::MatchServices services;
    auto* screen = engine::GameObject::Create("JoinRoomScreen");
    auto* watch = screen->AddComponent<RoomCodeTextController>();
    watch->_joinRoomButton = engine::GameObject::Create("JoinButton", screen);
    watch->_joinRoomEntryText = engine::GameObject::Create("JoinText", screen);
    auto* field = engine::GameObject::Create("RoomCode", screen)->AddComponent<ui::InputField>();
    // The test reaches CheckLength only through this event, so the listener has to be added before
    // the first SetText.
    field->onValueChanged.AddListener([watch, field](const std::string&) { watch->CheckLength(*field); });
    for (const auto& [code, shown] : {std::pair{"1234567", false}, {"12345678", true}, {"123456789", false}}) {
        field->SetText(code);
        EXPECT_EQ(watch->_joinRoomButton->activeSelf(), shown) << code;
        EXPECT_EQ(watch->_joinRoomEntryText->activeSelf(), shown) << code;
    }
}
