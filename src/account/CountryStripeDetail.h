#pragma once
// One row of the country list: its flag's position in the flag list and the
// country's names. Children: the highlight ("highlighter"), the flag image,
// the label.

#include <string>

#include "engine/Behaviour.h"

class CountryStripeDetail : public engine::Behaviour {
public:
    int _index = 0;
    std::string shortName;
    std::string longName;

    // Binds the row's button (a template row is inactive and binds nothing).
    void Awake() override;

    // Stores the choice, writes its flag picture, closes the list, registers
    // a named player in the background and refreshes the profile.
    void OnCountryButtonClicked();
    // Hides the highlight of every row of the list.
    void DeHighlightAll();
};
