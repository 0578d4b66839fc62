#pragma once
// The country list of the intro scene: rows built one second after the first
// frame from the downloaded list, or the shipped one; each row shows its
// country's flag and name. Writes the no-country flag as the selected-flag
// picture each time the scene loads.

#include <string>

#include "app/Settings.h"
#include "engine/Behaviour.h"
#include "media/Sprite.h"
#include "net/LenientJson.h"

namespace engine {
class GameObject;
}

class ReadJSON : public engine::Behaviour {
public:
    static inline thread_local ReadJSON* _obj = nullptr;

    std::string filePath;
    std::string jsonString;
    std::string countryJson;
    std::string countryJson_Android = app::Settings::Current().GetString("countriesDocumentUrl");
    // The row template (inactive, outside the list) and the list.
    engine::GameObject* countryObj = nullptr;
    engine::GameObject* countryParent = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (_obj == this) _obj = nullptr;
    }

    void SaveDefaultFlag();
    std::string JSONLink();
    void FetchCountryJSON();
    // The flag named `_shortName` (any letter case) and its position in the
    // flag list; none and 0 when no flag bears the name.
    static media::SpritePtr ArrayImage(const std::string& _shortName);
    static int FlagIndex(const std::string& _shortName);

private:
    void BuildRows(const net::Json& entries);
};
