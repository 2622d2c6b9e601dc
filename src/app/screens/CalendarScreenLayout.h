#pragma once
// The calendar screen's layout: the title, the month's name between its arrows, the weekday header and the
// six weeks of day cells on a card, the selected day, the month's reward track with its three markers, and
// Play.
namespace tritile {

class CalendarScreen;
class GameObject;
class Scene;

CalendarScreen* BuildCalendarScreen(Scene& scene, GameObject& parent);

}  // namespace tritile
