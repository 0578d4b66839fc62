/*
 * Gathers the shared helpers of the game around one persistent instance: pictures, avatars and
 * flags, the progress overlay, toasts, name formatting, shown player counts and a hash.
 * UseCatalogueArt fills the picture lists and then picks the user's photo from them.
 * SaveImageToResource and GetImageFromResource keep pictures in the data folder, and the
 * preferences link a saved picture to the next FetchUserStoredDetails. Start writes the room
 * picture to disk only if roomShareImage is set by then.
 */
#include "match/state/Utility.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "account/FacebookSDK.h"
#include "app/Application.h"
#include "app/Toast.h"
#include "art/FlagArt.h"
#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/state/PersistentInstance.h"
#include "media/PngCodec.h"
#include "media/TextureScaling.h"
#include "net/LenientJson.h"
#include "net/Sha1.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "ui/LetterCase.h"
#include "ui/Utf8.h"

namespace {

// The file in the data folder, or empty when the name would leave it.
std::filesystem::path InDataFolder(const std::string& fileName) {
    // An empty result means refused, and callers must test for it. Subfolders are allowed, but a
    // ".." part is refused even where the path would end up inside, as in "a/../b".
    const std::filesystem::path name(fileName);
    if (fileName.empty() || name.is_absolute()) return {};
    for (const auto& part : name)
        if (part == "..") return {};
    return std::filesystem::path(app::Application::persistentDataPath()) / name;
}

// 5 n + 4 (n / 6) + a draw from the mode's range, with a comma every three
// digits and at least two digits.
std::string ShownCount(int realPlayers, const std::vector<int>& limit) {
    // A limit without exactly two entries counts as 0 and 0, and a range with no width gives its
    // lower end without a draw. For 13 players and a draw of 1200 the value is 65 + 8 + 1200 =
    // 1273, shown as "1,273".
    const int low = limit.size() == 2 ? limit[0] : 0;
    const int high = limit.size() == 2 ? limit[1] : 0;
    const long value = 5L * realPlayers + 4L * (realPlayers / 6) + (high > low ? engine::Random::Range(low, high) : low);
    char buffer[32];
    // The sign is taken off here and put back below, so that the commas are counted over digits
    // alone.
    std::snprintf(buffer, sizeof buffer, "%02ld", value < 0 ? -value : value);
    const std::string digits = buffer;
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// ASCII letters and every character from U+00C0 on but the two signs among
// them: a letter without case (another script) is a letter all the same.
bool IsLetter(char32_t c) {
    // The ASCII test comes first, so isalpha gets only values it is defined for.
    if (c < 0x80) return std::isalpha(static_cast<int>(c)) != 0;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != ui::letters::kInvalid;
}

// May be null; the count methods then use their own built-in ranges.
const ThirdPartyController* Record() { return ThirdPartyController::_instance; }

// The texts of a shipped {"result": [...]} list, or each entry's `member`; empty when the file is missing.
std::vector<std::string> ShippedList(const std::string& path, const char* member) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    if (!in) {
        engine::LogWarning("shipped list missing: ", path);
        return out;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const net::Json doc = net::LenientJson::Parse(text);
    const net::Json* list = net::LenientJson::Find(doc, "result");
    // A text without a "result" list gives an empty result, with no log line.
    if (list == nullptr || !list->is_array()) return out;
    for (const net::Json& entry : *list) {
        const std::string value = member != nullptr ? net::LenientJson::Text(entry, member)
                                  : entry.is_string()  ? entry.get<std::string>()
                                                       : "";
        // Entries without text are dropped, so positions here need not match those in the file.
        if (!value.empty()) out.push_back(value);
    }
    return out;
}

}  // namespace

void Utility::Awake() {
    // ShowPreloader passes this name to Invoke, so the two texts must match.
    Method("HidePreloader", [this] { HidePreloader(); });
    // When another instance already holds _obj, Claim destroys this object and leaves _obj as it
    // is.
    PersistentInstance::Claim(_obj, this);
}

void Utility::Start() {
    if (FacebookSDK::_instance != nullptr) FacebookSDK::_instance->FacebookInit(false);
    // Must come before the save below, which puts rootPath in front of the file name.
    rootPath = app::Application::persistentDataPath();
    SaveRoomShareImageToLocal();
}

void Utility::SaveRoomShareImageToLocal() {
    // Joined as plain text with no separator added, so one of the two parts has to bring the
    // slash.
    const std::string path = rootPath + roomShareFileName;
    std::error_code ec;
    // An existing file is kept, so a changed roomShareImage is not written until the old file is
    // gone. The error code form of exists reports trouble without throwing.
    if (roomShareImage == nullptr || !app::Application::persistentDataUsable() || std::filesystem::exists(path, ec))
        return;
    media::PngCodec::WriteFile(*roomShareImage, path);
}

void Utility::UseCatalogueArt() {
    if (media::SpritePtr none = art::Sprites::Get("Icon_User")) noPhotoSelected = none->texture();
    if (media::SpritePtr board = art::Sprites::Get("Board")) roomShareImage = ConvertSpriteToTexture(*board);
    AvatarSprites.clear();
    // Numbering starts at 1 and stops at the first gap: with Avatar_1, Avatar_2 and Avatar_4, two
    // avatars are taken.
    for (int i = 1; art::Sprites::Has("Avatar_" + std::to_string(i)); ++i)
        AvatarSprites.push_back(art::Sprites::Get("Avatar_" + std::to_string(i)));
    DummyAvatarSprites = AvatarSprites;
    giftBoxOpen = art::Sprites::Get("Gift_Open");
    giftBoxClose = art::Sprites::Get("Gift_Closed");
    referralCodeRedeemed = art::Sprites::Get("Icon_Check");
    referralCodeNotRedeemed = art::Sprites::Get("Icon_Share");
    if (media::SpritePtr board = art::Sprites::Get("Board")) inviteShareImage = board->texture();
    // Short hair and curls are boys, long hair and buns girls, as the avatars are drawn.
    AvatarGender = {"M", "F", "M", "F", "F", "M", "M", "M", "F", "F", "M", "F"};
    // Keeps one entry per avatar: surplus genders are cut off, and avatars past the twelfth get a
    // default entry.
    AvatarGender.resize(DummyAvatarSprites.size());
    const std::string data = app::Application::streamingAssetsPath();
    FemaleAvatarNames = ShippedList(data + "/girlsnames.json", nullptr);
    MaleAvatarNames = ShippedList(data + "/boysnames.json", nullptr);
    countryFlags.clear();
    // The picture for no country takes index 0, so the flag of the code at position n in Codes()
    // is at n + 1.
    countryFlags.push_back(art::Sprites::Get(art::FlagArt::kNoCountry));
    for (const std::string& code : art::FlagArt::Codes()) {
        const media::SpritePtr flag = art::Sprites::Get("Flag_" + code);
        // Wraps the same picture in a sprite named by the bare code, without the "Flag_" in front.
        countryFlags.push_back(std::make_shared<media::Sprite>(code, flag->texture(), flag->region(), flag->border()));
    }
    // Each language in its own script where the game's fonts draw it.
    languageTexts = {"English",  "हिन्दी", "Arabic",  "Bengali", "Español", "Français", "Deutsch", "Bahasa Indonesia",
                     "Italiano", "Marathi", "Português", "Русский", "Tamil",   "Telugu",  "Türkçe",  "Urdu"};
    // Has to come last, because it reads AvatarSprites and noPhotoSelected as set above.
    FetchUserStoredDetails();
}

// Sets userPic from the stored choice. No assigned photo, a bad avatar index or an unreadable file
// all end in noPhotoSelected.
void Utility::FetchUserStoredDetails() {
    using prefs::PlayerPrefs;
    const std::string through = PlayerPrefs::GetString("PhotoAssignedThrough");
    if (PlayerPrefs::GetInt("IsPhotoAssigned") != 1 || through.empty()) {
        userPic = noPhotoSelected;
        return;
    }
    std::shared_ptr<media::Texture> picture;
    if (through == "AVATAR") {
        const int index = PlayerPrefs::GetInt("AvatarIndex");
        // The stored index may be stale: with 12 avatars, 12 is out of range and leaves picture
        // null.
        if (index >= 0 && index < static_cast<int>(AvatarSprites.size()) && AvatarSprites[index])
            picture = ConvertSpriteToTexture(*AvatarSprites[index]);
    } else if (through == "CUSTOM" || through == "FACEBOOK") {
        // Uses the stored name, not the stored full path, so the file is looked up in the data
        // folder as it is now.
        picture = GetImageFromResource(PlayerPrefs::GetString("SAVED_IMAGE_NAME"));
    } else {
        return;  // a source this game does not know keeps the picture
    }
    userPic = picture ? picture : noPhotoSelected;
}

void Utility::OnDestroy() {
    // The overlay's root outlives scene loads and is no part of this object, so it has to be taken
    // down here.
    preloader_.Hide();
    // A second instance being destroyed must not clear the pointer to the first.
    if (_obj == this) _obj = nullptr;
}

// The title is not used. The message stays until HidePreloader runs, by a direct call or by the
// timer set here.
void Utility::ShowPreloader(const std::string& /*_title*/, const std::string& msg) {
    preloader_.Show(msg);
    // An earlier show's hide stays due.
    Invoke("HidePreloader", kPreloaderSeconds);
}

void Utility::HidePreloader() { preloader_.Hide(); }

void Utility::ShowToastMessage(const std::string& msg) {
    engine::LogInfo("toast: ", msg);
    app::Toast::Show(msg);
}

// The message is taken by value because the routine resumes after the caller has gone on, when a
// reference might no longer hold.
engine::Routine Utility::ShowDelayToastMessage(std::string msg, float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    ShowToastMessage(msg);
}

bool Utility::SaveImageToResource(const std::string& _prefsName, const media::Texture& _texture,
                                  const std::string& fileName) {
    // The name comes without its extension: "me" is stored as "me.png".
    const std::filesystem::path path = InDataFolder(fileName + ".png");
    if (path.empty()) {
        engine::LogError("picture name refused: ", fileName);
        return false;
    }
    std::error_code ec;
    // An error here is not looked at; if the folder is missing, the write below fails and the
    // method returns false.
    std::filesystem::create_directories(path.parent_path(), ec);
    // The preferences move to the new file only once it is written, so a
    // failed write leaves them naming the picture that is still there.
    if (!media::PngCodec::WriteFile(_texture, path.string())) return false;
    prefs::PlayerPrefs::SetString(_prefsName, path.string());
    // This is the name FetchUserStoredDetails reads, extension included, because
    // GetImageFromResource adds none.
    if (_prefsName == "SAVED_IMAGE_PATH") prefs::PlayerPrefs::SetString("SAVED_IMAGE_NAME", fileName + ".png");
    return true;
}

std::shared_ptr<media::Texture> Utility::GetImageFromResource(const std::string& fileName) {
    const std::filesystem::path path = InDataFolder(fileName);
    if (path.empty()) {
        engine::LogError("picture name refused: ", fileName);
        return nullptr;
    }
    return media::PngCodec::ReadFile(path.string());
}

// Copies the sprite's region into a new texture, or hands back the sprite's own shared texture
// when no cut is made. A caller must therefore not draw into the result.
std::shared_ptr<media::Texture> Utility::ConvertSpriteToTexture(const media::Sprite& sprite) const {
    const std::shared_ptr<media::Texture>& whole = sprite.texture();
    const engine::Rect r = sprite.region();
    if (!whole || r.width == static_cast<float>(whole->width())) return whole;
    const int width = static_cast<int>(r.width), height = static_cast<int>(r.height);
    const int x0 = static_cast<int>(std::ceil(r.x)), y0 = static_cast<int>(std::ceil(r.y));
    const int blockWidth = static_cast<int>(std::ceil(r.width)), blockHeight = static_cast<int>(std::ceil(r.height));
    // A region with a fractional size takes this way out: a width of 20.5 gives width 20 but
    // blockWidth 21. A fractional position is fine, x = 10.5 starting the copy at pixel 11. The
    // last two tests keep the reads inside the source texture.
    if (width <= 0 || height <= 0 || x0 < 0 || y0 < 0 || blockWidth > width || blockHeight > height ||
        x0 + blockWidth > whole->width() || y0 + blockHeight > whole->height())
        return whole;
    auto texture = std::make_shared<media::Texture>(width, height);
    for (int y = 0; y < blockHeight; ++y)
        for (int x = 0; x < blockWidth; ++x) texture->SetPixel(x, y, whole->GetPixel(x0 + x, y0 + y));
    return texture;
}

std::shared_ptr<media::Texture> Utility::Resize(const media::Texture& source, int newWidth, int newHeight) {
    return media::TextureScaling::ResizeNearest(source, newWidth, newHeight);
}

std::shared_ptr<media::Texture> Utility::ResampleAndCrop(const media::Texture& source, int targetWidth,
                                                         int targetHeight) {
    return media::TextureScaling::ResampleAndCrop(source, targetWidth, targetHeight);
}

// Length is counted in characters, not bytes, so the cut does not split one. The two dots come on
// top: "alexander" with length 4 gives "Alex..". A negative length turns trimming off. Capitals
// are judged after the cut, so "ALEXander" gives "ALEX..".
std::string Utility::TrimText(const std::string& passedName, int nameLength) {
    if (nameLength >= 0 && ui::utf8::CharacterCount(passedName) > static_cast<std::size_t>(nameLength))
        return FirstCharToUpper(ui::utf8::Prefix(passedName, nameLength) + "..");
    return FirstCharToUpper(passedName);
}

// Capitalises the first letter of each word and lowers the rest, but leaves a word written wholly
// in capitals alone: "mcDONALD" becomes "Mcdonald", while "USA" stays.
std::string Utility::FirstCharToUpper(const std::string& input) {
    namespace letters = ui::letters;
    struct Character {
        // A view into input, valid as long as the call runs.
        std::string_view bytes;
        char32_t code;  // letters::kInvalid for stray bytes, which are kept as they are
    };
    std::string out;
    out.reserve(input.size());
    std::vector<Character> word;
    // Writes out the collected word and empties it. The whole word must be there first, since one
    // small letter near its end decides whether the capitals before it stay.
    auto flush = [&] {
        bool anyCapital = false, anySmall = false;
        for (const Character& c : word) {
            anyCapital |= letters::IsCapital(c.code);
            anySmall |= letters::IsSmall(c.code);
        }
        bool first = true;
        for (const Character& c : word) {
            // Characters that are no letters pass through without using up the first place, so
            // "3abc" becomes "3Abc".
            if (!IsLetter(c.code) || (anyCapital && !anySmall)) {
                out += c.bytes;
                continue;
            }
            letters::Append(out, first ? letters::ToUpper(c.code) : letters::ToLower(c.code));
            first = false;
        }
        word.clear();
    };
    ui::utf8::ForEachCharacter(input, [&](std::string_view bytes) {
        // Only single-byte white space ends a word; a wider space character stays inside it. The
        // cast keeps isspace within its valid range.
        if (bytes.size() == 1 && std::isspace(static_cast<unsigned char>(bytes[0]))) {
            flush();
            out += bytes;
            return;
        }
        word.push_back({bytes, letters::Decode(bytes)});
    });
    // The last word has no white space after it and would be lost without this call.
    flush();
    return out;
}

// Steps of 10 wins up to 49, one phase for 50 to 99, then steps of 100: 0 gives 1, 49 gives 5, 99
// gives 6, 100 gives 7 and 250 gives 8. A negative count gives 0.
int Utility::GetPhaseNumber(int _winCount) {
    if (_winCount < 0) return 0;
    if (_winCount < 50) return 1 + _winCount / 10;
    if (_winCount < 100) return 6;
    return 6 + _winCount / 100;
}

std::string Utility::CompPlayerCount(int realPlayers) {
    // The built-in range serves while no ThirdPartyController instance exists; the three methods
    // below do the same with their own ranges.
    return ShownCount(realPlayers, Record() != nullptr ? Record()->computerLimit : std::vector<int>{1000, 1500});
}
std::string Utility::LocalPlayerCount(int realPlayers) {
    return ShownCount(realPlayers, Record() != nullptr ? Record()->localLimit : std::vector<int>{1500, 2000});
}
std::string Utility::MultiPlayerCount(int realPlayers) {
    return ShownCount(realPlayers, Record() != nullptr ? Record()->multiplayerLimit : std::vector<int>{100, 200});
}
std::string Utility::PrivatePlayerCount(int realPlayers) {
    return ShownCount(realPlayers, Record() != nullptr ? Record()->privateRoomLimit : std::vector<int>{100, 200});
}

// Gives the SHA-1 hex text of score followed by key, so whoever compares the hash must join them
// in this order and replace characters the same way.
std::string Utility::GetHashKey(const std::string& score, const std::string& key) {
    // A character outside ASCII counts as one "?".
    std::string ascii;
    for (char c : score + key) {
        // Skipping continuation bytes leaves one lead byte per character: a two-byte "é" followed
        // by "1" is hashed as "?1".
        if (ui::utf8::IsContinuationByte(c)) continue;
        ascii += static_cast<unsigned char>(c) > 127 ? '?' : c;
    }
    return net::Sha1::Hex(ascii);
}
