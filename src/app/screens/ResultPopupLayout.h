#pragma once
// The result popup's layout, to be registered with the popup manager as "result": a ribbon with the title,
// three star slots, the gift box with its four clips, the watch-a-video button, and the home and next
// buttons centred in a row. Built inactive on `canvas` (the popups' canvas).
namespace tritile {

class GameObject;
class ResultPopup;
class Scene;

ResultPopup* BuildResultPopup(Scene& scene, GameObject& canvas);

}  // namespace tritile
