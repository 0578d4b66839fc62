/*
 * Joins address and id with nothing between them, so the setting must end exactly where the id
 * begins.
 */
#include "frontend/StorePage.h"

#include "app/Application.h"
#include "app/Settings.h"
#include "engine/Log.h"

bool StorePage::Open(const std::string& appId) {
    const std::string address = app::Settings::Current().GetString("storePageAddress");
    if (address.empty() || appId.empty()) {
        engine::LogInfo("store page: no store address or app id; nothing opened");
        return false;
    }
    app::Application::OpenURL(address + appId);
    return true;
}
