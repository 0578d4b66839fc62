#pragma once
// Stand-in for the native share-sheet plug-in and the plain text share of the
// native-features plug-in. Nothing leaves the machine: a share is written to
// the event log ("share<TAB>file=... title=... subject=... text=...") and a
// toast says where the shared file lies. One per World.

#include <string>
#include <vector>

namespace sdk {

struct ShareRequest {
    std::string filePath;  // empty for a text share
    std::string chooserTitle;
    std::string subject;
    std::string text;
};

class ShareSheet {
public:
    static ShareSheet& Current();

    // The system share sheet with a file (its type taken from the file), a
    // chooser title, a subject and a text.
    void Share(const ShareRequest& request);
    // The plain text composer: a title and a text.
    void ShareText(const std::string& title, const std::string& text);

    // Every sheet opened, in order.
    const std::vector<ShareRequest>& opened() const { return opened_; }

private:
    std::vector<ShareRequest> opened_;
};

}  // namespace sdk
