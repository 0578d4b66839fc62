/*
 * Turns each share into a log line, an entry in the opened list and a toast; nothing waits for an
 * answer.
 */
#include "sdk/ShareSheet.h"

#include "app/Toast.h"
#include "engine/World.h"
#include "sdk/EventLog.h"

namespace sdk {

ShareSheet& ShareSheet::Current() { return engine::World::Current().Service<ShareSheet>(); }

void ShareSheet::Share(const ShareRequest& request) {
    EventLog::Write("share", "file=" + request.filePath + " title=" + request.chooserTitle +
                                 " subject=" + request.subject + " text=" + request.text);
    opened_.push_back(request);
    app::Toast::Show("Shared picture saved as " + request.filePath);
}

void ShareSheet::ShareText(const std::string& title, const std::string& text) {
    EventLog::Write("share", "title=" + title + " text=" + text);
    // Filled in the order of ShareRequest's fields: no file, the title as chooser title, no
    // subject, then the text.
    opened_.push_back({"", title, "", text});
    app::Toast::Show("Shared: " + title);
}

}  // namespace sdk
