// The board's reconnect button without a network: the toast, then game selection.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "fixtures/ServicesDevice.h"
#include "frontend/ButtonController.h"
#include "match/state/GameObj.h"
#include "media/GuiSystem.h"
#include "scenes/SceneRegistry.h"

TEST(ReconnectButton, OfflineItToastsAndLoadsGameSelection) {
    // Scenes are loaded by name below, so they have to be registered first.
    scenes::RegisterAllScenes();
    fixtures::ServicesDevice device(fixtures::Offline());
    GameObj::modeSelected = "ComputerMode";
    GameObj::isComputerMode = true;
    device.host.LoadScene("LudoBoard");
    // The button's controller exists only once the scene is running; the wait keeps the pointer
    // used below from being null.
    ASSERT_TRUE(device.host.RunUntil([] { return ButtonController::_instance != nullptr; }, 2.0));
    EXPECT_TRUE(media::GuiSystem::Current().commands().empty()) << "no connection label offline";
    // Capturing starts after the scene has loaded, so only a toast from the click can match.
    engine::LogCapture log;
    ButtonController::_instance->OnReconnectButtonClicked();
    device.host.Step(2);
    EXPECT_TRUE(log.Contains("toast: Check Your Internet Connection"));
    EXPECT_EQ(engine::World::Current().activeSceneName(), "GameSelection");
}
