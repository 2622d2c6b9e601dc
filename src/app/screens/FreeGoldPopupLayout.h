#pragma once
// The free-gold popup's layout, registered with the popup manager as "freegold" and opened by a tap on the
// gold display: a title, a large coin that the granted gold flies from (GameManager's freeGoldPoint), the
// offer, the watch button bound to GameManager::OnEventEarnFreeGold and a close button. Built inactive on
// `canvas` (the popups' canvas).
namespace tritile {

class FreeGoldPopup;
class GameManager;
class GameObject;

inline constexpr const char* kFreeGoldPopupId = "freegold";

FreeGoldPopup* BuildFreeGoldPopup(GameObject& canvas, GameManager& game);

}  // namespace tritile
