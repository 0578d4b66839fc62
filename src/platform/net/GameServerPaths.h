#pragma once
// The paths of the game server's requests and folders, below its base
// address: the client's settings and the server both take them from here.

namespace net {

struct GameServerPaths {
    static constexpr const char* kPlayersCount = "PlayersCount.php";
    static constexpr const char* kLeaderboard = "getLeaderBoard.php";
    static constexpr const char* kScore = "updateScore.php";
    static constexpr const char* kUpdateEntry = "updateEntry.php";
    static constexpr const char* kSocialDetails = "fbUserDetails.php";  // also the logout notice
    static constexpr const char* kPictureUpload = "uploadProfilePic.php";
    static constexpr const char* kRegister = "registerUser.php";  // and the user check
    static constexpr const char* kDailyRewards = "dailyRewards.php";
    static constexpr const char* kInviteCheck = "inviteCheck.php";
    static constexpr const char* kPictures = "pictures";    // <uid>.png inside
    static constexpr const char* kDocuments = "documents";  // <name>.json and the pictures they name
};

}  // namespace net
