#pragma once
// The intro scene's registration: when the scene starts it reads the user
// check's flags once and opens the register panel, or registers in the
// background with a picture upload, or does neither. It sends every
// registration, keeps the keys the server issues, and downloads the
// forbidden words the name fields are checked against. Its requests end with
// the scene: a reply that arrives later is not applied.
//
// A registration reply changes only what the player has not changed since
// it was sent: the server's form of the name replaces the stored one, and the
// name, language and country markers are cleared, each while the stored value
// is still the one sent. A key or id missing from the reply keeps the stored
// one.

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class RegisterUserScreen : public engine::Behaviour {
public:
    static inline thread_local RegisterUserScreen* _obj = nullptr;

    std::string m_uID;
    std::string link_register_user;
    std::string link_badwords;
    std::vector<std::string> BadWords;
    std::vector<std::string> addNaughtyWords;  // entry i replaces BadWords entry i

    void Awake() override { _obj = this; }
    void Start() override;
    void OnDestroy() override {
        if (_obj == this) _obj = nullptr;
    }

    void RegisterGamer(bool backgroundRegistration);
    // True when `str` holds a forbidden word (case-sensitive); empty words
    // are ignored.
    bool BadWordsCheck(const std::string& str) const;
    engine::Routine GetBadwordsList();

private:
    engine::Routine Register(bool backgroundRegistration);
};
