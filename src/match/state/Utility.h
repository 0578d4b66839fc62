#pragma once
// The persistent helper: shared presentation state, picture files in the
// data folder, name shortening and title case, levels, the displayed player
// counts and the toasts.

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "match/state/Preloader.h"
#include "media/Sprite.h"
#include "media/Texture.h"

namespace engine {
class GameObject;
}

class Utility : public engine::Behaviour {
public:
    static inline thread_local Utility* _obj = nullptr;

    std::string rootPath;
    std::string roomShareFileName = "/roomShare.png";
    std::string currentScreen = "IntroScreen";
    std::string previousScreen;
    bool isBadWordsFetched = false;
    int maxNameLength = 15;
    std::string userName;
    int userPhase = 1;
    // The current scene's toast object, handed over on each scene's first
    // frame. Held weakly: this service outlives the scene that owns it.
    engine::Weak<engine::GameObject> ToastMessageObject;
    // The local player's picture, and the one shown for a player without one.
    std::shared_ptr<media::Texture> userPic;
    std::shared_ptr<media::Texture> noPhotoSelected;
    // The picture shared with a private room's code.
    std::shared_ptr<media::Texture> roomShareImage;
    std::vector<media::SpritePtr> AvatarSprites;
    // The refer-and-earn pictures: the count's gift box open (five or more
    // redeemable) and closed, the code panel's applied and unapplied forms,
    // and the picture that goes with a shared code.
    media::SpritePtr giftBoxOpen, giftBoxClose, referralCodeRedeemed, referralCodeNotRedeemed;
    std::shared_ptr<media::Texture> inviteShareImage;
    // Position 0 is the flag of no country; the others are named after a
    // country's short name.
    std::vector<media::SpritePtr> countryFlags;
    // The label of each language of the language list, in its order.
    std::vector<std::string> languageTexts;
    // The bot avatars, the same list in the same order on every device, and
    // each one's gender ("F" or "M"), which picks its bots' names.
    std::vector<media::SpritePtr> DummyAvatarSprites;
    std::vector<std::string> AvatarGender;
    std::vector<std::string> FemaleAvatarNames, MaleAvatarNames;

    void Awake() override;
    // Starts the social network's SDK without a login and keeps the room's
    // share picture in the data folder.
    void Start() override;
    // Writes the room's share picture once; a file already there stays.
    void SaveRoomShareImageToLocal();
    void OnDestroy() override;
    // The pictures of the art catalogue ("Icon_User", the "Avatar_" list, the
    // bot avatars, the flags and the board as the room-share picture), the
    // shipped bot-name lists and the language labels; then the stored picture.
    void UseCatalogueArt();
    // The player's picture from the stored photo choice: the avatar at
    // "AvatarIndex", or the stored picture file, or the default picture (also
    // for an index outside the list and a file that cannot be read).
    void FetchUserStoredDetails();

    // The blocking progress overlay with `msg` (the title is not shown); it
    // goes by itself 15 s after each show, or at HidePreloader.
    void ShowPreloader(const std::string& _title, const std::string& msg);
    void HidePreloader();
    const Preloader& preloader() const { return preloader_; }

    // The platform's short toast.
    void ShowToastMessage(const std::string& msg);
    // The toast after `delayTime` seconds of game time; the caller starts it.
    engine::Routine ShowDelayToastMessage(std::string msg, float delayTime);

    // Writes `fileName`.png in the data folder and stores its path under
    // `_prefsName` (and, for the profile picture, its name). A name that
    // would leave the folder is refused (logged); false then or on failure.
    bool SaveImageToResource(const std::string& _prefsName, const media::Texture& _texture, const std::string& fileName);
    // Null (logged) when the file is missing, unreadable or outside the folder.
    std::shared_ptr<media::Texture> GetImageFromResource(const std::string& fileName);
    // The sprite's own pixels: its texture itself when the sprite spans the
    // texture's width, else a copy of its block (the whole texture when the
    // block does not fit).
    std::shared_ptr<media::Texture> ConvertSpriteToTexture(const media::Sprite& sprite) const;
    static std::shared_ptr<media::Texture> Resize(const media::Texture& source, int newWidth, int newHeight);
    static std::shared_ptr<media::Texture> ResampleAndCrop(const media::Texture& source, int targetWidth,
                                                           int targetHeight);

    // At most `nameLength` characters (then ".."), in title case.
    static std::string TrimText(const std::string& passedName, int nameLength);
    // Every word capitalised and in small letters after, but words wholly in
    // capitals kept; by code point, for the Latin, Greek and Cyrillic letters
    // (letters of scripts without case stay as they are).
    static std::string FirstCharToUpper(const std::string& input);
    // The level of a win count.
    static int GetPhaseNumber(int _winCount);
    // The player counts shown on the mode buttons, from the server's counts.
    static std::string CompPlayerCount(int realPlayers);
    static std::string LocalPlayerCount(int realPlayers);
    static std::string MultiPlayerCount(int realPlayers);
    static std::string PrivatePlayerCount(int realPlayers);
    // The SHA-1 signature of `score` followed by `key`.
    static std::string GetHashKey(const std::string& score, const std::string& key);

private:
    static constexpr float kPreloaderSeconds = 15;
    Preloader preloader_;
};
