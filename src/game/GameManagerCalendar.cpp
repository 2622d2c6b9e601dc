// The daily challenge's model on the hub: day records, the daily draw, the calendar's month range, the
// double-press guard and the month's count of won days.
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/EventTrace.h"
#include "runtime/platform/KeyValueStore.h"
#include "ui/Timer.h"

namespace tritile {

namespace {

constexpr int kRefreshAfterDays = 61;

int Number(unsigned value) {
    return static_cast<int>(value);
}

}  // namespace

CalendarItemData GameManager::LoadCalendarItemData(const std::string& dayData) {
    KeyValueStore* store = Store();
    const std::string stored = store ? store->Get(dayData) : std::string();
    if (stored.empty()) return {};
    if (auto read = FromJsonText<CalendarItemData>(stored)) return *read;
    // Kept aside and replaced by a fresh record in one write, so it is reported once and never lost; the
    // day plays on as if never played.
    const std::string aside = UnreadableKey(*store, dayData + ".unreadable");
    pending_.Add(aside, stored);
    pending_.Add(dayData, ToJsonText(CalendarItemData{}));
    pending_.Flush(*store);
    log().Error("[GameManager] the day record " + dayData +
                " is unreadable; the day starts afresh, the old text is kept under " + aside);
    return {};
}

bool GameManager::SaveCalendarItemData(const std::string& dayData, const CalendarItemData& record) {
    if (dayData.empty()) {
        log().Warning("[GameManager] a day record without a day key is not written");
        return false;
    }
    return SaveData({{dayData, ToJsonText(record)}});
}

std::shared_ptr<LevelData> GameManager::GetRandomLevelDaily() {
    const DataGameContainer* levels = DataGameContainer::Exists(scene())
                                          ? DataGameContainer::Instance(scene())
                                          : scene().FindComponent<DataGameContainer>();
    const int count = levels ? static_cast<int>(levels->GetLevelsDailyData().size()) : 0;
    if (count == 0) {
        log().Error("[GameManager] there are no daily levels to draw from");
        return nullptr;
    }
    return levels->GetLevelsDailyData()[static_cast<std::size_t>(scene().random().Range(0, count))];
}

void GameManager::RefeshCalendar() {
    using namespace std::chrono;
    const year_month_day today = Today();
    const year_month limit = year_month{today.year(), today.month()} - months{2};
    dataInGame.startMonthCalendar = Number(static_cast<unsigned>(today.month()));
    dataInGame.startYearCalendar = static_cast<int>(today.year());
    dataInGame.limitMonthCalendar = Number(static_cast<unsigned>(limit.month()));
    dataInGame.limitYearCalendar = static_cast<int>(limit.year());
}

void GameManager::UpdateCalendar() {
    using namespace std::chrono;
    const year_month_day start{year{dataInGame.startYearCalendar},
                               month{static_cast<unsigned>(dataInGame.startMonthCalendar)}, day{1}};
    if (!start.ok()) {
        // A save from before the calendar (0) starts its range now; any other value is a damaged one.
        if (dataInGame.startMonthCalendar != 0)
            log().Warning("[GameManager] the calendar's start month " +
                          std::to_string(dataInGame.startMonthCalendar) + "/" +
                          std::to_string(dataInGame.startYearCalendar) + " is not a month; refreshed");
        RefeshCalendar();
        return;
    }
    // A clock moved back before the start month counts negative days: the range stays as saved.
    if (floor<days>(Now() - local_days{start}).count() >= kRefreshAfterDays) RefeshCalendar();
}

bool GameManager::PrevDoubleClick() {
    if (PlayClick) return true;
    PlayClick = true;
    Timer::Schedule(*this, 0.2f, [this] { PlayClick = false; });
    return false;
}

int GameManager::CountDayComplete(std::chrono::year_month month) {
    using namespace std::chrono;
    const unsigned length = static_cast<unsigned>((month / std::chrono::last).day());
    int complete = 0;
    for (unsigned d = 1; d <= length; ++d)
        if (LoadCalendarItemData(DayKey(month / day{d})).complete) ++complete;
    DayComplete = complete;
    return complete;
}

}  // namespace tritile
