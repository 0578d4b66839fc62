#pragma once
// The start-up user check, kept for the whole run. Half a second after its
// first frame it decides whether this device must register: a registered
// device registers again in the background; otherwise the server is asked
// whether it knows the device (or, offline, the stored name decides). The
// outcome is a pair of flags that the intro scene reads once when it starts
// (RegisterUserScreen): open the register panel, register in the
// background, or neither.

#include <string>

#include "engine/Behaviour.h"

class UserChecker : public engine::Behaviour {
public:
    static inline thread_local UserChecker* _instance = nullptr;

    std::string link_register_user;
    std::string m_uID;
    std::string userGuestName;
    bool doRegister = false;
    bool showRegisterScreen = false;
    bool isUserChecked = false;
    bool isUserChecking = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitVariables();
    void CheckUserWithDelay();
    engine::Routine CheckUserExist();
    void OfflineUserDataCheck();
    void UserExistOnDB();
    void UserNotExistOnDB();

private:
    void Decided();
};
