#pragma once
// The three booster buttons under the tray, each with its count, price and lock badges; their highlighted
// copies above the popups, shown while a booster's introduction is open; the introduction popup
// "tutorialbooster" and the second-chance popup "secondchance".
namespace tritile {

class BoosterManager;
class GameManager;
class GameObject;
class SecondChancePopup;
class TutorialBoosterPopup;

// `screen`: the board screen the buttons belong to; `highlights`: a layer above the popups.
void BuildBoosterButtons(GameObject& screen, GameObject& highlights, BoosterManager& boosters,
                         GameManager& game);
TutorialBoosterPopup* BuildTutorialBoosterPopup(GameObject& canvas);
SecondChancePopup* BuildSecondChancePopup(GameObject& canvas);

}  // namespace tritile
