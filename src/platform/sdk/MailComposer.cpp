/*
 * Checks a mail's recipient, turns the mail into a mailto: link for the desktop and reports the
 * outcome to the caller. Compose posts the answer to the MainThreadQueue, so the callback does not
 * run inside the call. A refused recipient is logged but neither opened nor added to the composed
 * mails.
 */
#include "sdk/MailComposer.h"

#include <algorithm>
#include <cctype>

#include "app/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "sdk/EventLog.h"
#include "sdk/MainThreadQueue.h"

namespace sdk {
namespace {

// The cast matters: isalnum is undefined for the negative values a plain char can have for UTF-8
// bytes.
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Letters, digits and "-", not at either end.
bool IsDomainLabel(const std::string& label) {
    if (label.empty() || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!IsAlnum(c) && c != '-') return false;
    return true;
}

// Everything but the unreserved characters as %XX, UTF-8 bytes included.
std::string PercentEncode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // The high four bits give the first digit and the low four the second: a space (0x20)
            // becomes "%20", and "é" (bytes C3 A9) becomes "%C3%A9".
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace

MailComposer& MailComposer::Current() { return engine::World::Current().Service<MailComposer>(); }

bool MailComposer::IsAddress(const std::string& text) {
    const auto at = text.find('@');
    // Exactly one "@", with something before it; front() and back() on the local part below rely
    // on that.
    if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos) return false;
    const std::string local = text.substr(0, at);
    for (char c : local)
        if (!IsAlnum(c) && c != '.' && c != '_' && c != '%' && c != '+' && c != '-') return false;
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string::npos) return false;
    // At least two labels: a name and its top-level domain.
    const std::string domain = text.substr(at + 1);
    if (domain.find('.') == std::string::npos) return false;
    // Checks the labels between the dots one by one. "<=" lets a final dot count as an empty last
    // label: for "a.b." the third round starts at 4, the size, gets "" and refuses the address.
    for (std::size_t start = 0; start <= domain.size();) {
        const auto dot = std::min(domain.find('.', start), domain.size());
        if (!IsDomainLabel(domain.substr(start, dot - start))) return false;
        start = dot + 1;
    }
    return true;
}

std::string MailComposer::MailtoUrl(const Mail& mail) {
    return "mailto:" + PercentEncode(mail.recipient) + "?subject=" + PercentEncode(mail.subject) +
           "&body=" + PercentEncode(mail.body);
}

void MailComposer::Compose(const Mail& mail, Answer answer) {
    MailResult result = MailResult::Failed;
    if (!IsAddress(mail.recipient)) {
        engine::LogWarning("mail: not composing to \"", mail.recipient, "\": not an e-mail address");
        EventLog::Write("mail", "refused to=" + mail.recipient);
    } else {
        EventLog::Write("mail", "to=" + mail.recipient + " subject=" + mail.subject + " body=" + mail.body);
        app::Application::OpenURL(MailtoUrl(mail));
        composed_.push_back(mail);
        // A mail that was handed over counts as Sent unless a test has set another result.
        result = nextAnswer.value_or(MailResult::Sent);
    }
    // Also cleared after a refused mail, so a scripted answer lasts for one Compose call, whatever
    // became of it.
    nextAnswer.reset();
    // Calling an empty std::function would throw, so nothing is posted without a callback.
    if (answer) MainThreadQueue::Current().Post([answer = std::move(answer), result] { answer(result); });
}

}  // namespace sdk
