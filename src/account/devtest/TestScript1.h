#pragma once
// A developer's sandbox of small experiments: list handling, random draws,
// tweened markers, a pulsing scale, a spinning loader, an animator switch, a
// phrase download into a scrolling list and a room's connection layout.
// Nothing of the game places, calls or reads it, and it stores nothing. Its
// first frame and every frame run as placed; the rest only when a developer
// binds it to a control. The scene gives the objects, transforms, the input
// field and the address.

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace ui {
class InputField;
}

class TestScript1 : public engine::Behaviour {
public:
    std::string _te = "ABCDEF";
    engine::GameObject* _player = nullptr;
    engine::GameObject* _player1 = nullptr;
    engine::GameObject* _player2 = nullptr;
    std::string _link;
    std::vector<std::string> ChatMessages;
    bool isChatMessagesFetched = false;
    engine::GameObject* _messageBoxContent = nullptr;
    engine::GameObject* _chatStripe = nullptr;
    int _totalPlayers = 3;
    int totalPlayers = 3;
    engine::GameObject* _animObject = nullptr;
    engine::GameObject* _connectionCheck = nullptr;
    std::vector<std::string> stringArray;
    std::vector<std::string> sortedStringArray;
    std::vector<int> sortedPlayerIndex;
    std::vector<std::string> values = {"1", "1", "1", "3", "3", "3", "4", "4", "4"};
    std::vector<int> photonIdSequence;
    bool connectedStatusP1 = false, connectedStatusP2 = false, connectedStatusP3 = false, connectedStatusP4 = false;
    engine::GameObject* player1 = nullptr;
    engine::GameObject* player11 = nullptr;
    engine::GameObject* player2 = nullptr;
    engine::GameObject* player22 = nullptr;
    engine::GameObject* player3 = nullptr;
    engine::GameObject* player33 = nullptr;
    float counter = 0, playerScaleX = 0, playerScaleY = 0;
    bool doAnim = false;
    std::vector<int> _pid = {1, 2, 7, 8};
    std::vector<int> _newPid = {0, 0, 0, 0};
    std::vector<int> _randNum, _tes;
    ui::InputField* _t = nullptr;
    int maxNumbers = 20;
    std::vector<int> uniqueNumbers, finishedList;

    void Awake() override;
    void Start() override;
    // The pulse.
    void Update() override;

    void RandomNumLogic() { Tes(); }
    void Tes();
    void GenerateRandomList();
    // Walks the drawn numbers; shows nothing.
    void DisplayRandNum() const {}
    void DoSort();
    void SortMethod(int _num);
    void ClearInput();
    void Initiate() { doAnim = true; }
    void DoZoomInOut();
    void DoShake();
    void AnimatePlayer();
    void AnimatePlayer1();
    void AnimatePlayer2();
    void Stop() { StopHops(_player); }
    void Stop1() { StopHops(_player1); }
    void Stop2() { StopHops(_player2); }
    void ConnectionCheck();
    void ShowAnim();
    void HideAnim();
    void SetConnectStatusInRoom();
    // With three players: 3, 2 or 1 for this device's actor 1, 2 or 3; else -1.
    int skippableNum() const;
    void SortArray();
    std::vector<std::string> GetUniqueValues() const;
    engine::Routine GetChatMessageList();
    void AddMessageContent();
    void Display() {}
    void TestInvoke() {}
    void TestDoubleAddition() {}

private:
    static void StopHops(engine::GameObject* player);
    void Spin(engine::GameObject& loader);
};
