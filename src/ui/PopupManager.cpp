/*
 * Opens popups by id and keeps the record of what is open. Show enters the popup in the lists and
 * then starts it; closing runs through Popup::Hide, which calls back RemovePopupOpen and, through
 * OnHiding, OnPopupHiding, so a popup that closes itself is struck off as well. Awake registers
 * the manager, and Instance finds it only after that.
 */
#include "ui/PopupManager.h"

#include <algorithm>
#include <typeindex>

#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/EventTrace.h"

namespace tritile {

namespace {

std::string Missing(const std::string& id) {
    return "[PopupController] Popup with id " + id + " does not exist";
}

}  // namespace

PopupManager* PopupManager::Instance(const Scene& scene) {
    return scene.RegisteredAs<PopupManager>();
}

void PopupManager::Awake() {
    scene().Register(typeid(PopupManager), this);
    PopupOpen.clear();
    activePopups.clear();
}

void PopupManager::Start() {
    for (const PopupInfo& info : popupInfos)
        if (Popup* popup = info.popup.get()) popup->Initialize();
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed) {
    Popup* popup = GetPopupById(id);
    if (!popup) {
        log().Error(Missing(id));
        return;
    }
    // The lists are updated before Popup::Show, so its OnShowing hooks already see them with this
    // popup entered.
    if (!popup->skipAddPopup) PopupOpen.push_back(id);
    activePopups.push_back(popup);
    TraceEvent(scene(), "popup_open", {{"id", id}});
    popup->Show(inData, std::move(popupClosed), {});
}

void PopupManager::Hide(bool skipCanBack) {
    if (PopupOpen.empty()) return;
    const std::string id = PopupOpen.back();
    Popup* popup = GetPopupById(id);
    if (!popup || (!popup->canBackClosePopup && !skipCanBack)) return;
    // Popup::Hide returns at once for a popup that is not showing, so the id is taken out here
    // first.
    RemoveFirst(id);
    popup->Hide(false);
}

void PopupManager::Hide(const std::string& requestedId) {
    if (PopupOpen.empty()) return;
    const std::string id = requestedId;  // may be an entry of the list it is removed from
    Popup* popup = GetPopupById(id);
    RemoveFirst(id);
    if (!popup) {
        log().Error(Missing(id));
        return;
    }
    popup->Hide(false);
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup.get();
    return nullptr;
}

// Empty for a popup not in popupInfos, which RemovePopupOpen takes as nothing to remove.
std::string PopupManager::FindNamePopup(const Popup* popup) const {
    for (const PopupInfo& info : popupInfos)
        if (info.popup.get() == popup) return info.popupId;
    return {};
}

void PopupManager::RemovePopupOpen(const Popup* popup) {
    const std::string id = FindNamePopup(popup);
    if (!id.empty() && !PopupOpen.empty()) RemoveFirst(id);
}

void PopupManager::OnPopupHiding(const Popup* popup) {
    TraceEvent(scene(), "popup_close", {{"id", FindNamePopup(popup)}});
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it)
        if (it->get() == popup) {
            // A reverse iterator's base lies one element further on: for a match at index 1,
            // it.base() is index 2 and next(it).base() is index 1, the one to erase.
            activePopups.erase(std::next(it).base());
            return;
        }
}

// Takes out the earliest entry only: removing a from {a, b, a} leaves {b, a}.
void PopupManager::RemoveFirst(const std::string& id) {
    if (auto it = std::find(PopupOpen.begin(), PopupOpen.end(), id); it != PopupOpen.end())
        PopupOpen.erase(it);
}

}  // namespace tritile
