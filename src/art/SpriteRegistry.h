#pragma once
// Which picture each sprite name draws: fixed names, and name families by
// prefix ("Flag_" followed by any country code). The drawing runs later,
// on the first request (Sprites.h). A fixed name may carry the border that
// sliced images keep (Sprite.h), in the drawing's pixels.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/Sprite.h"
#include "media/Texture.h"

namespace art {

using Drawing = std::function<std::shared_ptr<media::Texture>()>;
using FamilyDrawing = std::function<std::shared_ptr<media::Texture>(const std::string& suffix)>;

class SpriteRegistry {
public:
    void Add(const std::string& name, Drawing drawing, media::SpriteBorder border = {}) {
        fixed_[name] = {std::move(drawing), border};
    }
    // `accepts` tells which suffixes the family can draw.
    void AddFamily(const std::string& prefix, std::function<bool(const std::string&)> accepts, FamilyDrawing drawing) {
        families_.push_back({prefix, std::move(accepts), std::move(drawing)});
    }

    // Null when no name or family matches.
    Drawing Find(const std::string& name) const;
    // None for a family name or an unknown one.
    media::SpriteBorder BorderOf(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    struct Family {
        std::string prefix;
        std::function<bool(const std::string&)> accepts;
        FamilyDrawing drawing;
    };
    struct Fixed {
        Drawing drawing;
        media::SpriteBorder border;
    };
    std::map<std::string, Fixed> fixed_;
    std::vector<Family> families_;
};

}  // namespace art
