#pragma once
// The shared button dispatcher of a scene: every button and toggle handler of
// the game, and the back key. A handler only routes, built from these steps
// in the order its screen gives: the touch guard (more than one finger
// ignores the press), the click sound, the connectivity gate with the
// no-internet toast, one analytics event, and the call; a handler serving
// several buttons tells them apart by the pressed object's name, whole or
// after a fixed-length prefix. The steps are the static helpers below.
//
// The back key acts on GameObj::screenName alone (the table in the source,
// first match wins); a name it does not know only clicks.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "media/Texture.h"

namespace ui {
class Toggle;
}
namespace sdk {
struct GalleryResult;
struct CaptureResult;
}  // namespace sdk

class ButtonController : public engine::Behaviour {
public:
    static inline thread_local ButtonController* _instance = nullptr;

    // The toast of a link button whose page has no address configured.
    static constexpr const char* kPageUnavailableText = "This page is not available";

    bool isEditRemove = false;
    std::string imageOption;

    void Awake() override;
    void OnDestroy() override;

    void OnBackButtonClicked();
    void OnExitYesNoButtonClicked();

    // ---- intro menu ----
    void OnPlayButtonClicked();
    void OnInfoButtonClick();
    void OnRulesClicked();
    void OnLikeGamesClicked();
    void OnIntroRateNowClicked();
    void OnRateNowClicked();
    void OnRateLaterClicked();
    void OnRateNeverClicked();
    void OnIntroUpdateBackClicked();
    void OnGamePromotionClose();
    void OnGamePromotionClicked();
    // Opens the reward popup once the service has heard from the server.
    void OnDailyRewardsClicked();
    void OnDailyRewardsBackClicked();
    // The start chain's invite-and-earn screen: opens only with a connection
    // (silently otherwise); true when it opened.
    bool ShowAutoReferScreen();

    // ---- invite and earn, on the intro ----
    void OnInviteEarnClicked();
    void OnInviteCountClicked();
    // The refresh indicator, then the status request 1 s later.
    void OnRefreshInviteCountClicked();
    void OnReferralCodeClicked();
    void OnApplyCodeClicked();
    void OnInviteTncClicked();
    // The own code through the share sheet, with the invite picture.
    void OnInviteClicked();
    // The redeem mail through the e-mail composer; the redeem request goes
    // only once the composer says the mail was sent.
    void OnRedeemClicked();

    // ---- leaderboard and more-games panels, page links (ButtonControllerPanels.cpp) ----
    void OnLeaderboardClicked();
    void OnMoreGamesClicked();
    // Another game's store page, bound with its id.
    void OnGameClicked(const std::string& appID);
    // The pages named by the configuration; only https: addresses open.
    void OnPrivacyPolicyClicked();
    void OnFbPageLikeClicked();
    void OnVideoGuideClicked();

    // ---- profile, guest login, country and language lists ----
    void OnFlagButtonClicked();
    void OnFlagBackButtonClicked();
    void OnLanguageButtonClicked();
    void OnLanguageBackButtonClicked();
    void ShowFlagScreenOnProfile();
    void ShowLanguageScreenOnProfile();
    void OnGuestLoginButtonClicked();
    void OnGuestLoginBackButtonClicked();
    void OnGuestLoginContinueClicked();
    void ShowDetailProfile();
    void HideDetailProfile();

    // ---- photo pages (ButtonControllerPhotos.cpp); `isEdit`: the detailed
    // profile's page, else the guest screen's ----
    void OnPhotoEditClicked(bool isEdit);
    void OnAvatarBtnClicked(bool isEdit);
    // The pressed avatar's number after its name's first six characters.
    void OnAvatarClicked(bool isEdit);
    void OnAvatarBackBtnClicked();
    void OnProfilePicFinalised();
    void OnGuestPicFinalised();
    void OnPhotoEditBackClicked();
    void OnGuestPhotoEditBackClicked();
    // The remove alert, whose answer comes to OnRemovePhotoAction.
    void OnRemovePhotoClicked(bool isEdit);
    // "Positive" removes the photo of the page that asked.
    void OnRemovePhotoAction(const std::string& btn);
    // A picked picture to the open page's preview: the profile's while its
    // photo page is open, else the guest screen's; dropped (logged) when that
    // screen is not open.
    void ShowPreviewImage(std::shared_ptr<media::Texture> texture_);
    // ---- picture sources: the permissions, then the picker or the camera,
    // then the centred square to ShowPreviewImage ----
    void OnGalleryButtonClicked();
    void PictureFromGalleryAlbum();
    void OnCameraButtonClicked();
    void PictureFromCamera();
    void OnGalleryImage();
    void OnCameraImage();
    void PromptForGalleryImage();
    void PromptForCameraImage();
    void PrintPickerResult(const sdk::GalleryResult& result);
    void PrintCaptureResult(const sdk::CaptureResult& result);
    void ApplyImageToGUI(const std::shared_ptr<media::Texture>& image);

    // ---- coins panel, in the intro and the selection scene ----
    void OnMoreCoinsClicked();
    void OnMoreCoinsBackClicked();
    // A press while a video shows is ignored.
    void OnVideoAdClicked();
    void OnAppInvite();
    // The install row opens the intro's offers when online; the progress
    // panel's close button (ButtonControllerAppInstall.cpp).
    void OnAppInstallClicked();
    void OnAppInstallBackClicked();

    // ---- social account, sharing and the support mail ----
    void OnFbLoginButtonClicked();
    // The profile's login/logout button, by its label's term.
    void FbButtonClickedOnProfile();
    void OnFetchFbPhoto();
    // `shareType`: "intro", "lb" or "gameover" pick their text; anything
    // else shares the built-in one.
    void OnShareGamesClicked(const std::string& shareType);
    // The room code as its eight digits, with the room-share picture.
    void OnRoomSharedClicked();
    void OnSupportMailClicked();

    // ---- settings switches, on the intro's popup and the board's two ----
    void OnSettingButtonClicked();
    void OnSettingBackButtonClicked();
    void OnSoundClicked(const ui::Toggle& _toggle);
    void OnMusicClicked(const ui::Toggle& _toggle);
    // Fast move, chat, smileys and vibration store by scene: on the board the
    // key, then what it governs at once; on the intro through its popup;
    // elsewhere nothing (the event is logged all the same).
    void OnFastMoveClicked(const ui::Toggle& _toggle);
    void OnGameChatClicked(const ui::Toggle& _toggle);
    void OnSmileysClicked(const ui::Toggle& _toggle);
    void OnVibrationClicked(const ui::Toggle& _toggle);
    // One switch for effects and music together.
    void OnAllSoundClicked(const ui::Toggle& _toggle);

    // ---- rules pager ----
    void OnNextPrevButtonClicked();
    void OnInfoOKClicked();
    void OnSkipClicked();
    // The encyclopedia article on the game; its address is the settings'
    // "rulesArticleAddress" (none: kPageUnavailableText is toasted).
    void OnWikiLinkClicked();

    // ---- game selection ----
    void OnComputerModeClicked();
    void OnLocalModeClicked();
    void OnOnlineModeClicked();
    void OnChallengeModeClicked();
    void OnNumPlayerButtonClicked();
    void OnColorClicked();
    void OnColorOkButtonClicked();
    void OnPlayerColorSelected();
    void OnLetsPlayClicked();
    void OnGameSelectUpdateBackClicked();
    // ---- online tables and private rooms ----
    void ShowLobbyOption();
    // A table row "lobby" and its number.
    void OnLobbySelected();
    void OnGuestPlayerLogin();
    // The private page's "CreateRoom" or "JoinRoom".
    void OnCreateAndJoinRoomClicked();
    void OnJoinOwnRoom();
    // `name`: the room's code, "_" and the player count.
    void OnRoomJoinedClicked(const std::string& name);
    void OnJoinFriendsRoom();
    void OnJoinLastSavedRoomClicked();

    // ---- board ----
    // Connects again; offline, the no-internet toast and back to game selection.
    void OnReconnectButtonClicked();
    // The pause button, and the back key on the offline board.
    void OnPauseClicked();
    // A seat's picture ("BG" and its position 1..4): that player's statistics card.
    void OnProfileCheck();
    void OnProfileCheckBack();
    void OnWinningDetailsClicked();

    // ---- online table: player panel, smileys, chat ----
    // `smileyPlayerNum`: the popup number "2".."4" of the seat's button.
    void OnSmileyButtonClicked(const std::string& smileyPlayerNum);
    void OnSendSmileyBackClicked();
    void OnSmileySelected(const std::string& smileyNum);
    void OnSendButtonClicked();
    // The pressed phrase row's text.
    void OnSendMessageClicked();
    void OnSendMessageBackClicked();
    void OnCustomMessageRequest();
    // The pressed answer button of a request card.
    void OnMessageResponse();
    void OnBlockClicked(const ui::Toggle& _toggle);
    void OnSendCustomMessage();

    // ---- the steps of a handler ----
    static bool isMultiTouch();
    static void PlayClickSound();
    // False, after the no-internet toast, when the connectivity test fails.
    static bool CheckInternet();
    static void LogEvent(const std::string& name);
    // Opens the game's page (or another app's) in the store; false, after the
    // page-unavailable toast, when there is no store page to open.
    static bool OpenStorePage(const std::string& appId);
    // Opens a page whose address came from a document: false, after the
    // page-unavailable toast, unless it is an https: address.
    static bool OpenDocumentLink(const std::string& link);
    // The event system's selected object's name ("" when none is selected).
    static std::string PressedName();
    // That name without its first `prefixLength` characters ("" when shorter).
    static std::string PressedSuffix(std::size_t prefixLength);
    // The rest parsed as a whole number; nothing when it is not one.
    static std::optional<int> PressedNumber(std::size_t prefixLength);
};
