#pragma once
// Knows every popup by id, opens them, and keeps the list of open ids: a stack whose top the back key
// closes. The list and the popups on display are kept apart on purpose: a popup can be on display without
// being on the list (skipAddPopup, or after ClearPopup), and an id can be on the list twice.
//
//   PopupManager::Instance(scene)->Show("result", {seconds, best, stars});
//
// The layout adds the manager, then fills `popupInfos`; the popups are initialised on the manager's Start.
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "ui/Popup.h"
#include "ui/PopupInfo.h"

namespace tritile {

class Scene;

class PopupManager : public Component {
  public:
    std::vector<PopupInfo> popupInfos;
    std::vector<std::string> PopupOpen;    // ids in opening order; the last is the top
    std::vector<Ref<Popup>> activePopups;  // shown and not yet hidden, in opening order

    // The scene's manager: the one whose object was created last, or null.
    static PopupManager* Instance(const Scene& scene);

    void Show(const std::string& id, const PopupData& inData = {}, PopupClosed popupClosed = {});
    // Closes the top popup unless the back key may not close it and `skipCanBack` is false.
    void Hide(bool skipCanBack);
    void Hide(const std::string& id);
    // A string literal would otherwise pick Hide(bool).
    void Hide(const char* id) { Hide(std::string(id)); }

    Popup* GetPopupById(const std::string& id) const;
    std::string FindNamePopup(const Popup* popup) const;
    void RemovePopupOpen(const Popup* popup);
    void OnPopupHiding(const Popup* popup);

    bool IsPopupOpen() const { return !PopupOpen.empty(); }
    // The top id; "" when nothing is open (callers check IsPopupOpen first).
    std::string LastPopupOpen() const { return PopupOpen.empty() ? std::string() : PopupOpen.back(); }
    // Forgets the open list only: popups on display stay there.
    void ClearPopup() { PopupOpen.clear(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void RemoveFirst(const std::string& id);
};

}  // namespace tritile
