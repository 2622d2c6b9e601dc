// The look of a day cell: its number or tick, whether it can be pressed, today's ring and the selection.
#include "daily/CalendarItem.h"
#include "daily/CalendarScreen.h"
#include "daily/MonthGrid.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"

namespace tritile {

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

std::string CalendarItem::DayInfor() const {
    const Text* label = dayInMonth.get();
    return label ? label->text : std::string();
}

// Expects VisibleObj(true) just before it: that call restores opacity and input, and this one only
// takes input away from a locked day.
void CalendarItem::Setup(int cellPosition, int day, std::chrono::local_seconds dateTime,
                         CalendarScreen& screen) {
    using namespace std::chrono;
    position = cellPosition;
    calendarScreen = &screen;
    if (Text* label = dayInMonth.get()) label->text = std::to_string(day);
    const local_seconds now = screen.Now();
    // Sets CanClick, GetDateTime and the record, which the steps below read, so it has to precede
    // them.
    SetDay(MonthOf(dateTime) / std::chrono::day{static_cast<unsigned>(day)}, now);
    SetActive(canPressObj, CanClick);
    if (!CanClick) {
        // Drawn in full, dimmed by its colour alone, and deaf to presses.
        if (CanvasGroup* group = canvasGroup.get()) {
            group->alpha = 1;
            group->interactable = group->blocksRaycasts = false;
        }
    }
    // Both times are cut to their day, so 15:30 today matches the cell's midnight.
    SetActive(todayObj, floor<days>(now) == floor<days>(GetDateTime));
    VisibleCompleteObj(calendarItemData && calendarItemData->complete);
    if (Text* label = dayInMonth.get()) label->color = CanClick ? colorNormal : colorLocked;
    SetActive(currentObj, false);
}

void CalendarItem::VisibleObj(bool visible) {
    // The record goes even when the cell is shown, so a reused cell can't keep another day's;
    // Setup loads the new one afterwards.
    DropData();
    if (CanvasGroup* group = canvasGroup.get()) {
        group->alpha = visible ? 1.f : 0.f;
        group->interactable = group->blocksRaycasts = visible;
    }
}

void CalendarItem::VisibleCompleteObj(bool visible) {
    SetActive(completeObj, visible);
    // The number's object is switched off but its text stays, so DayInfor still returns the day of
    // a won cell.
    if (Text* label = dayInMonth.get()) label->gameObject()->SetActive(!visible);
}

void CalendarItem::VisibleCurrent(bool visible) {
    SetActive(currentObj, visible);
    // The locked colour wins over selection, as a month wholly ahead still selects its 1st.
    if (Text* label = dayInMonth.get())
        label->color = !CanClick ? colorLocked : visible ? colorSelected : colorNormal;
}

void CalendarItem::OnEventPlayClicked() {
    // Reports the grid position, not the day number, because the screen indexes its cells by
    // position.
    if (CalendarScreen* screen = calendarScreen.get(); CanClick && screen) screen->CellSelected(position);
}

}  // namespace tritile
