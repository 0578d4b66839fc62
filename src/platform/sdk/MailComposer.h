#pragma once
// Stand-in for the native-features plug-in's e-mail composer. Compose writes
// the mail to the event log ("mail<TAB>to=... subject=... body=...") and
// hands a mailto: address (recipient, subject and body percent-encoded) to
// app::Application::OpenURL, which opens the desktop's mail program; the
// game never sends anything itself. A recipient that is not one e-mail
// address opens nothing and answers Failed.
//
// The answer comes once the player is back in the game: in the next frame,
// on the device's thread. On the desktop a handed-over mail counts as Sent;
// tests script the player's choice with `nextAnswer` (used once). One per
// World.
//
//   sdk::MailComposer::Current().Compose({subject, body, "help@example.com"},
//                                        [](sdk::MailResult r) { ... });

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class MailResult { Sent, Cancelled, Failed };

struct Mail {
    std::string subject;
    std::string body;
    std::string recipient;
};

class MailComposer {
public:
    using Answer = std::function<void(MailResult)>;

    static MailComposer& Current();

    // The script: the answer of the next composed mail, then cleared.
    std::optional<MailResult> nextAnswer;

    void Compose(const Mail& mail, Answer answer = {});

    // Every mail handed to the mail program, in order.
    const std::vector<Mail>& composed() const { return composed_; }

    // One address "local@domain.tld" of the usual characters: no list, no
    // display name, nothing a mailto: address would read as a header.
    static bool IsAddress(const std::string& text);
    // The mailto: address of `mail`.
    static std::string MailtoUrl(const Mail& mail);

private:
    std::vector<Mail> composed_;
};

}  // namespace sdk
