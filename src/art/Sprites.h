#pragma once
// The art catalogue: every sprite of the game, drawn in code. A sprite is
// drawn on its first request and then shared by every device of the process
// (the call is thread-safe; sprites are never changed after drawing).
//
//   image->sprite = art::Sprites::Get("Dice_Red_3");
//
// Names (colours Red, Green, Yellow, Blue):
//   Board, Board_Plain, Board_Sheet, Board_Star, Square, Square_<Colour>, Square_Start_<Colour>,
//   Square_Safe, HomeBase_<Colour>, HomeTriangle_<Colour>
//   Token_<Colour>, Token_<Colour>_Highlight, Indicator_<Colour>
//   Dice_<Colour>_<1..6>, Dice_Plain, DiceRoll_<Colour>_<1..8> (the rolling die's frames)
//   Highlighter, Highlighter_<Colour>
//   Button_<Green|Blue|Red|Yellow|Orange|Gray>, Button_Round_<same>
//   Panel, Panel_Dark, Panel_Header, Toggle_On, Toggle_Off, Checkbox_On,
//   Checkbox_Off, Background, Bubble, Frame_Ring, Dot_Selected, Dot_Unselected, Ring,
//   White, Circle
//   Avatar_<1..12>, Smiley_<1..8>, Flag_<country code>, Trophy_<1..4> (the last place is 4), Crown,
//   Gift_Closed, Gift_Open
//   Icon_<Settings|Sound|SoundOff|Music|MusicOff|Vibration|Back|Close|Pause|
//        Play|Coin|Chat|Smiley|Share|Star|Home|Info|Check|Plus|Lock|User|Gift|Timer|
//        Restart>

#include <string>
#include <vector>

#include "media/Sprite.h"

namespace art {

class Sprites {
public:
    // Null (and logged once) for a name the catalogue does not know.
    static media::SpritePtr Get(const std::string& name);
    static bool Has(const std::string& name);
    // Every fixed name (flags are drawn for any code of two or three letters).
    static std::vector<std::string> Names();
    // Lets go of the drawn sprites that nothing else holds (they are drawn
    // again on their next request); the number let go.
    static int UnloadUnused();
};

}  // namespace art
