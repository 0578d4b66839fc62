// The intro's answer to a platform alert.
#include "frontend/IntroController.h"
#include "frontend/StorePage.h"
#include "services/ThirdPartyController.h"

void IntroController::alertButtonClicked(const std::string& btnName) {
    if (btnName == "Yes" && ThirdPartyController::_instance != nullptr)
        StorePage::Open(ThirdPartyController::_instance->app_id);
}
