#pragma once
// The language list of the intro scene: rows built one second after the
// first frame from the downloaded list, or the shipped one, each labelled in
// its own language; the chosen one is highlighted.

#include <string>

#include "app/Settings.h"
#include "engine/Behaviour.h"
#include "net/LenientJson.h"

namespace engine {
class GameObject;
}

class ReadLanguageJSON : public engine::Behaviour {
public:
    static inline thread_local ReadLanguageJSON* _obj = nullptr;

    std::string filePath;
    std::string jsonString;
    std::string languageJson;
    std::string languageJson_Android = app::Settings::Current().GetString("languagesDocumentUrl");
    engine::GameObject* languageDetailObj = nullptr;
    engine::GameObject* languageParent = nullptr;
    int totalLanguages = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (_obj == this) _obj = nullptr;
    }

    std::string JSONLink();
    void FetchLanguageJSON();

private:
    void BuildRows(const net::Json& entries);
};
