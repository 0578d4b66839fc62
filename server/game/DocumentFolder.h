#pragma once
// The documents the game downloads (configuration, refer-and-earn texts, word,
// country, language, chat and bot-name lists, and the pictures they name),
// read once from a folder when the server starts. "${BASE}" in a JSON
// document becomes the server's public base address, so a document can name
// pictures served beside it. Only plain file names directly in the folder are
// served.

#include <map>
#include <optional>
#include <string>

#include "Exchange.h"

namespace game {

class DocumentFolder {
public:
    DocumentFolder(const std::string& folder, const std::string& publicBase);

    std::optional<Reply> Find(const std::string& name) const;
    std::size_t size() const { return documents_.size(); }

private:
    std::map<std::string, Reply> documents_;
};

}  // namespace game
