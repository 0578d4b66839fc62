// The more-games list and the app-install offers of the configuration
// document, with their pictures, and the installed-package state the offer
// screens rely on.

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/Log.h"
#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"
#include "services/OfferPicture.h"
#include "services/PackageId.h"
#include "services/ThirdPartyController.h"

using net::LenientJson;

namespace {
constexpr const char* kAndroidMoreGameString = "androidMoreGames";

// The array's objects; none when the key holds no array.
std::vector<const net::Json*> Entries(const net::Json& result, const std::string& key) {
    // The pointers lead into result and are good only while it lives. The callers use them within
    // their own loop and give the picture callbacks copies instead.
    std::vector<const net::Json*> out;
    if (const net::Json* array = LenientJson::Find(result, key); array != nullptr && array->is_array())
        for (const net::Json& entry : *array) out.push_back(&entry);
    return out;
}

// An id from the document is only used once it is a package id.
bool Usable(const std::string& id, const char* list) {
    if (PackageId::IsValid(id)) return true;
    engine::LogWarning(list, ": an entry whose id is no package id is skipped");
    return false;
}
}  // namespace

void ThirdPartyController::ConstructMoreGames(const net::Json& result) {
    _platformMoreGames = kAndroidMoreGameString;
    const auto entries = Entries(result, _platformMoreGames);
    totalMoreGameList = static_cast<int>(entries.size());
    moreGameIconCount = 0;
    // A document without entries leaves the earlier list in place.
    if (!entries.empty()) moreGameList.clear();
    for (const net::Json* entry : entries) {
        const std::string id = LenientJson::Text(*entry, "app_id");
        if (id == app_id) {
            // The game's own entry is not listed but counts as done, because the total includes
            // it. With five entries, one of them its own, the count starts at 1 and four pictures
            // bring it to 5.
            ++moreGameIconCount;
            continue;
        }
        if (!Usable(id, "more games")) continue;
        MoreGamesData game{LenientJson::Text(*entry, "name"), LenientJson::Text(*entry, "icon"), id, nullptr};
        // The callback owns a copy of game, as entry may be gone when the picture arrives. The
        // list is filled in the order of arrival, not that of the document.
        StartCoroutine(FetchMoreGameImages(game.ICON_LINK, [this, game](media::SpritePtr icon) mutable {
            if (!icon) return;  // dropped: the list stays one short
            ++moreGameIconCount;
            game.APP_ICON = std::move(icon);
            moreGameList.push_back(std::move(game));
            if (moreGameIconCount == totalMoreGameList) isMoreGamesImagesFetched = true;
        }));
    }
}

void ThirdPartyController::ConstructAppInstallOffers(const net::Json& result) {
    serverAppsList.clear();
    // totalAppInstallList counts the document's entries, while totalAppsToInstall counts the
    // offers left after filtering, and it is the latter that iconCount must reach.
    serverAppsCount = iconCount = totalAppInstallList = totalAppsToInstall = 0;
    const auto entries = Entries(result, "installApps");
    totalAppInstallList = static_cast<int>(entries.size());
    if (totalAppInstallList != 0) GetInstalledAppsList();
    for (const net::Json* entry : entries) {
        const std::string package = LenientJson::Text(*entry, "pkg_id");
        // The id check comes first, so only a valid package id is used for the installed query and
        // as a preference key. A non-zero number stored under the package name rules the offer
        // out.
        if (!Usable(package, "install offers") || IsAppInstalled(package) || prefs::PlayerPrefs::GetInt(package, 0) != 0)
            continue;
        AppInstallData offer{LenientJson::Text(*entry, "name"), LenientJson::Text(*entry, "icon"), package, nullptr, false};
        // Counted before its picture is requested, so the callback compares against a total that
        // includes this offer. Four entries with one installed and one ruled out by its preference
        // give 2, and the second picture completes the set.
        ++totalAppsToInstall;
        StartCoroutine(FetchAppInstallImages(offer.ICON_LINK, [this, offer](media::SpritePtr icon) mutable {
            if (!icon) return;  // serverAppsCount stays 0: no offer shows in this run
            ++iconCount;
            offer.APP_ICON = std::move(icon);
            serverAppsList.push_back(std::move(offer));
            if (iconCount == totalAppsToInstall) {
                isAppInstallImagesFetched = true;
                // This publishes serverAppsCount, which has been 0 since the reset, so the offers
                // appear together and not one by one.
                RefreshInstalledAppList();
            }
        }));
    }
}

void ThirdPartyController::GetInstalledAppsList() {
    packageInfo = sdk::AndroidBridge::GetInstalledPackages();
    _phoneInstalledApps.clear();
    for (const auto& package : packageInfo) _phoneInstalledApps.push_back(package.packageName);
}

void ThirdPartyController::RefreshInstalledAppList() {
    serverAppsCount = static_cast<int>(serverAppsList.size());
    // Installed offers stay in the list and are only marked, so serverAppsCount includes them.
    for (AppInstallData& offer : serverAppsList) offer.IS_APP_INSTALLED = IsAppInstalled(offer.PACKAGE_NAME);
}

// Asks the system on each call and does not use the list kept by GetInstalledAppsList, so an
// install made since then is seen.
bool ThirdPartyController::IsAppInstalled(const std::string& package) { return sdk::AndroidBridge::IsAppInstalled(package); }

engine::Routine ThirdPartyController::FetchMoreGameImages(std::string link, std::function<void(media::SpritePtr)> callback) {
    return OfferPicture::Fetch(std::move(link), std::move(callback));
}

engine::Routine ThirdPartyController::FetchAppInstallImages(std::string link,
                                                            std::function<void(media::SpritePtr)> callback) {
    return OfferPicture::Fetch(std::move(link), std::move(callback));
}

// An empty result means the text is no valid amount, which differs from a valid reward of 0.
std::optional<int> ThirdPartyController::InstallAppReward() const {
    // Digits; with commas, one to three before the first and three after each.
    std::size_t group = 0;
    bool grouped = false;
    long long value = 0;
    for (char c : installAppCoinReward) {
        if (c == ',') {
            // group holds the digits since the last comma. "1,500" passes with 1 and then 3, while
            // "1500,000" fails at its comma with 4.
            if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
            grouped = true;
            group = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps value at or below INT_MAX before the next
        // multiplication, so the long long cannot overflow however long the text is.
        if (value > INT_MAX) return std::nullopt;
        ++group;
    }
    // The last group has no comma after it and is checked here: "1,50" and "1," are refused, as is
    // a text without digits.
    if (group == 0 || (grouped && group != 3)) return std::nullopt;
    return static_cast<int>(value);
}
