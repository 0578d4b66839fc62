/*
 * Runs one check at the start and on both input events, recomputing the stored code and the button
 * from the field's current text.
 */
#include "services/ReferralCodeValidation.h"

#include <string>

#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "services/ThirdPartyController.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Utf8.h"

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text must end here, because substr throws when its start lies past the end.
    if (first == std::string::npos) return "";
    // For two blanks, "AB" and a blank, first is 2 and last is 3, so 3 - 2 + 1 = 2 characters are
    // kept.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool RecordIn() { return ThirdPartyController::_instance != nullptr && ThirdPartyController::_instance->isReferValuesFetched; }

}  // namespace

void ReferralCodeValidation::Start() { CheckValidation(); }

void ReferralCodeValidation::OnInputValueChanged() { CheckValidation(); }

void ReferralCodeValidation::OnInputValueEnd() { CheckValidation(); }

void ReferralCodeValidation::CheckValidation() {
    if (inputField == nullptr) return;
    const std::string code = Trimmed(inputField->text());
    bool valid = false;
    if (ui::utf8::CharacterCount(code) == kCodeLength) {
        // Stored before the checks below, so the code can be set while the button is still
        // disabled.
        GameObj::REFERRAL_CODE = code;
        if (code == GameObj::MY_REFER_CODE) {
            if (Utility::_obj != nullptr && GameManager::_obj != nullptr)
                Utility::_obj->ShowToastMessage(GameManager::_obj->ownCodeEnterText);
        } else {
            // Read only at this moment: a record that arrives later counts from the next check on.
            valid = RecordIn();
        }
    } else {
        GameObj::REFERRAL_CODE.clear();
    }
    if (applyBtn != nullptr) applyBtn->interactable = valid;
}
