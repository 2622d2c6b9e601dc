#pragma once
// The daily bonus popup's layout, registered with the popup manager as "dailybonus": a title, the nine gifts
// of the cycle in one row of tiles (claimed ones dimmed with a check, today's lit in gold, later ones dimmed
// with a padlock), a Claim button that claims today's tile as a tap on it does, and a close button that
// leaves the bonus for the next start. Built inactive on `canvas` (the popups' canvas).
namespace tritile {

class DailyBonusPopup;
class GameObject;

// The tile of cycle day `day` (from 1) is a button of this name and the number.
inline constexpr const char* kDailyBonusTile = "Daily Bonus Day ";
inline constexpr const char* kDailyBonusClaim = "Claim Daily Bonus";
inline constexpr const char* kDailyBonusClose = "Close Daily Bonus";

DailyBonusPopup* BuildDailyBonusPopup(GameObject& canvas);

}  // namespace tritile
