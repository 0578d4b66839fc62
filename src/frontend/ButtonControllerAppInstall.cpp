#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"

// The coins panel's install row; the selection scene has no offer screen, so
// there the press does nothing.
void ButtonController::OnAppInstallClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    if (IntroController::_instance != nullptr) IntroController::_instance->ShowAppInstallScreen();
}

void ButtonController::OnAppInstallBackClicked() {
    if (isMultiTouch()) return;
    if (IntroController::_instance != nullptr) IntroController::_instance->HideAppInstallProgressScreen();
}
