#pragma once
// One row of the language list: its position and the language's names.
// Children: the highlight, the label ("txt").

#include <string>

#include "engine/Behaviour.h"

class LanguageStripe : public engine::Behaviour {
public:
    int _index = 0;
    std::string shortName;
    std::string longName;

    void Awake() override;

    // Stores the choice, switches every text to the language, closes the
    // list and refreshes the profile; nothing is sent at once.
    void OnLanguageButtonClicked();
    // Hides the highlight of every row of the list.
    void HighlightSelected();
};
