/*
 * Waits for the leaderboard reply and its pictures, then copies them into the panel. OnCheckLbData
 * starts the polling, CheckLbData ends it once GameManager reports both parts fetched, and
 * ApplyLeaderboardData does the filling from GameManager's reply and sprites and Utility's own
 * pictures. The helpers look objects up by path and skip those that are not found, so a panel
 * lacking a label still fills the rest.
 */
#include "account/LeaderBoardData.h"

#include "account/LeaderboardReply.h"

#include <string>

#include "engine/GameObject.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "media/Sprite.h"
#include "net/LenientJson.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
using net::LenientJson;

namespace {

void SetText(GameObject* row, const char* path, const std::string& text) {
    GameObject* object = row != nullptr ? row->Find(path) : nullptr;
    if (auto* label = object != nullptr ? object->GetComponent<ui::Text>() : nullptr) label->text = text;
}

void SetPicture(GameObject* row, const media::SpritePtr& sprite) {
    GameObject* object = row != nullptr ? row->Find("name/frame/img") : nullptr;
    if (auto* image = object != nullptr ? object->GetComponent<ui::Image>() : nullptr) image->sprite = sprite;
}

media::SpritePtr SpriteOf(const std::shared_ptr<media::Texture>& texture) {
    // No texture gives a null sprite, which lets the callers below test for a picture and fall
    // back.
    return texture ? std::make_shared<media::Sprite>("lbPicture", texture) : nullptr;
}

GameObject* Stripe(GameObject* lb, int i) {
    // Stripe names count from 1: i = 1 finds "lbContainer/lbStripe1".
    return lb != nullptr ? lb->Find("lbContainer/lbStripe" + std::to_string(i)) : nullptr;
}

}  // namespace

void LeaderBoardData::Awake() {
    _instance = this;
    Method("CheckLbData", [this] { CheckLbData(); });
}

void LeaderBoardData::Start() { OnCheckLbData(); }

void LeaderBoardData::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void LeaderBoardData::OnCheckLbData() {
    // All stripes are hidden first, because filling only switches on those that have a row: a
    // reply of 4 rows leaves stripes 5 to 10 hidden.
    for (int i = 1; i <= kStripes; ++i)
        if (GameObject* stripe = Stripe(LB, i)) stripe->SetActive(false);
    // Cancelled before it is started again, so opening the panel twice does not leave two polls
    // running.
    CancelInvoke("CheckLbData");
    InvokeRepeating("CheckLbData", 0, 1);
}

void LeaderBoardData::CheckLbData() {
    const GameManager* manager = GameManager::_obj;
    // The IsInvoking test makes a call outside a running poll do nothing, so each OnCheckLbData
    // leads to at most one filling.
    if (manager == nullptr || !manager->isLbDataFetched || !manager->isLbTextureFetched || !IsInvoking("CheckLbData"))
        return;
    CancelInvoke("CheckLbData");
    ApplyLeaderboardData();
}

void LeaderBoardData::ApplyLeaderboardData() {
    // Needs a live GameManager; CheckLbData has tested for it before calling.
    const GameManager& manager = *GameManager::_obj;
    const Utility* utility = Utility::_obj;
    const media::SpritePtr noPhoto = SpriteOf(utility != nullptr ? utility->noPhotoSelected : nullptr);
    const media::SpritePtr userPic = SpriteOf(utility != nullptr ? utility->userPic : nullptr);
    // The player's chosen picture, or the placeholder while there is none; used for the player's
    // row and for "you".
    const media::SpritePtr own = userPic ? userPic : noPhoto;
    const net::Json& rows = LeaderboardReply::Rows(manager.leaderBoardData);
    for (std::size_t i = 0; i < rows.size() && i < kStripes; ++i) {
        GameObject* stripe = Stripe(LB, static_cast<int>(i) + 1);
        if (stripe == nullptr) continue;
        const net::Json& row = rows[i];
        stripe->SetActive(true);
        const bool mine = LenientJson::Text(row, "uid") == GameObj::UDID;
        // Switched off too: after a refill the player's row may have moved.
        if (GameObject* highlighter = stripe->Find("highlighter")) highlighter->SetActive(mine);
        // The player's row shows the locally stored name, which can be newer than the one in the
        // reply.
        const std::string name = mine ? prefs::PlayerPrefs::GetString("m_pname") : LenientJson::Text(row, "name");
        SetText(stripe, "name/pName", Utility::TrimText(name, kNameLength));
        const auto& pictures = manager.LeaderBoardImageSprites;
        // Pictures are matched to rows by index; a row past the end of the list, or with a null
        // entry, gets the placeholder.
        SetPicture(stripe, mine ? own : i < pictures.size() && pictures[i] ? pictures[i] : noPhoto);
        SetText(stripe, "win/value", LenientJson::Text(row, "win"));
        SetText(stripe, "lose/value", LenientJson::Text(row, "lose"));
    }
    // Outside the loop, so the player's standing is filled even when the reply has no rows.
    const net::Json& record = LeaderboardReply::Own(manager.leaderBoardData);
    GameObject* you = LB != nullptr ? LB->Find("you") : nullptr;
    SetText(you, "rank/value", LenientJson::Text(record, "rank"));
    SetText(you, "win/value", LenientJson::Text(record, "win"));
    SetText(you, "lose/value", LenientJson::Text(record, "lose"));
    SetPicture(you, own);
}
