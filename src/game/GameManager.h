#pragma once
// The game's hub, one per scene for the whole run: the settings configured on it in the layout, the run state
// the other parts read and set, the live player record, its events and a few display utilities. The level
// flow, the clock, gold, the daily challenge, languages and themes add their operations here as they are
// built.
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/BoardHub.h"
#include "common/GameMode.h"
#include "game/CalendarItemData.h"
#include "game/DataGift.h"
#include "game/DataInGame.h"
#include "game/LanguageInfor.h"
#include "game/LanguageObj.h"
#include "game/LevelData.h"
#include "game/PendingWrites.h"
#include "game/PlayStatistics.h"
#include "game/ThemeData.h"
#include "localization/LanguageService.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Routine.h"
#include "runtime/platform/EventList.h"
#include "runtime/platform/KeyValueStore.h"
#include "ui/SingletonComponent.h"
#include "ui/SoundSettings.h"

namespace tritile {

class AppServices;
class CanvasGroup;
class GameObject;
class Image;
class ParticleBurst;
class ResourcesMoveEffect;
struct SaveLimits;
class Text;
class ThemeItem;

// The board, the keyed labels and the sound manager see it through the narrow interfaces it provides; the
// run flags the board shares (IsPlayingAnimation, StartLevel, ...) and ChangeLanguage live there.
class GameManager : public SingletonComponent<GameManager>,
                    public BoardHub,
                    public LanguageService,
                    public SoundSettings {
  public:
    static constexpr const char* kDataInGameKey = "DataInGame";
    // Where a stored record that cannot be read is kept, so that a new start never destroys it unseen: this,
    // a dot and the local time it was found (YYYYMMDD-HHMMSS), with -2, -3 ... when that key is taken.
    static constexpr const char* kUnreadableKey = "DataInGame.unreadable";

    GameManager();

    // Configured in the layout.
    bool testMode = false;
    int GOLD_FREE_WATCH_VIDEO = 25;
    float TIME_COMPLETE_ONE_TILE_0_STAR = 10;
    float TIME_COMPLETE_ONE_TILE_1_STAR = 10;
    float TIME_COMPLETE_ONE_TILE_2_STAR = 5;
    float TIME_COMPLETE_ONE_TILE_3_STAR = 3;
    DataInGame dataInGameDefault;  // a new player's record
    std::vector<LanguageObj> languages;
    int LEVEL_SHOW_BOOSTER_UNDO = 3;  // level numbers from which each booster is offered
    int LEVEL_SHOW_BOOSTER_HINT = 5;
    int LEVEL_SHOW_BOOSTER_SHUFFLE = 7;
    int LEVEL_SHOW_DAILY_CHALLENGE = 7;
    int LEVEL_SHOW_RATE_US = 10;  // the rating prompt comes every this many levels
    std::vector<ThemeData> themeDatas;
    Ref<Image> mainBackGround, nextBackGround;
    Ref<GameObject> leafAnimation;
    Ref<CanvasGroup> mainBackGroundCanvas, nextBackGroundCanvas;
    std::vector<Ref<GameObject>> headerObjs;  // the header pieces, shown by index with ShowHeader
    Ref<Text> goldText;
    Ref<GameObject> goldContainer;  // pulsed when gold is short
    Ref<GameObject> goldIconPoint;  // where flying gold lands
    Ref<GameObject> freeGoldPoint;  // where free gold starts its flight
    Ref<ParticleBurst> effEarnGold;
    Ref<Text> levelNameText;
    Ref<Image> progressTime;  // the time bar's fill
    std::vector<Ref<GameObject>> stars;
    std::vector<Ref<GameObject>> starsRect;
    std::vector<float> rangeStars;  // horizontal offsets of the star icons
    float progressWidth = 294;
    std::vector<Ref<GameObject>> pointsBooster;  // the booster buttons, where flying boosters land
    std::vector<int> DAY_COMPLETED_EARN_REWARD_CALENDAR;
    std::vector<int> GOLD_REWARD_DAILY;
    std::vector<DataGift> dataGifts;

    // Run state.
    DataInGame dataInGame;  // the live player record
    GameMode gameMode = GameMode::NORMAL;
    // The current or last level; an empty descriptor with id 0 before the first one. Shared with the
    // catalogue, so a win recorded here shows in the level select.
    std::shared_ptr<LevelData> currentLevelData = std::make_shared<LevelData>();
    std::vector<int> timeEarnStarInLevel;
    float timeFillAmountPerCent = 0;
    float timeLevel = 0;    // the level clock, seconds
    std::string sb;         // reused for the level title
    bool isUpdate = false;  // the level clock runs
    std::vector<LanguageInfor> languageDataList;
    int starsLevel = 0;
    Ref<ThemeItem> CurrentThemeItem;  // the themes list's item showing "Equipped"

    // Handlers run in the order they were added, inside the operation that raises the event.
    EventList<> ReturnHome;  // when the player goes back to the main menu
    EventList<> SaveFailed;  // when a save point could not write; the player is told it will be retried

    bool IsGameOver = false;  // the last result recorded was a loss
    // The daily challenge's selected day, set by the calendar: its key and its record, the very object the
    // day's cell holds, so a win keeps the level the cell's first play drew.
    std::string DailyDayKey;
    std::shared_ptr<CalendarItemData> CurrentCalendarItem = std::make_shared<CalendarItemData>();
    int DayComplete = 0;           // won days of the month the calendar shows; one more after each daily win
    bool IsWinDaily = false;       // a daily win the calendar has not shown yet
    bool PlayClick = false;        // a play press less than 0.2 s ago
    bool testLevelEditor = false;  // a caller put its own level into currentLevelData; SetupGame takes it

    GameMode GetGameMode() const override { return gameMode; }
    LevelData& GetCurrentLevelData() const { return *currentLevelData; }
    const NamedText& CurrentLevelText() const override { return currentLevelData->data; }
    // The guided first level: the record's tutorial flag, in a campaign level only.
    bool TutorialMode() const { return dataInGame.tutorial && gameMode == GameMode::NORMAL; }
    // The board guides and holds the clock only where the guide runs: in a campaign level.
    bool TutorialFlag() const override { return TutorialMode(); }
    bool MuteMusic() const override { return dataInGame.muteMusic; }
    bool MuteSound() const override { return dataInGame.muteSound; }
    // Other parts change the record in place and call SaveData once the change is one the player would miss.
    DataInGame& GetDataInGame() { return dataInGame; }

    // Reads the live record from the store, once, at start-up: a new player (no record) gets the default
    // one; a record that cannot be read is set aside under kUnreadableKey, logged, and the default used.
    void LoadData();
    // Makes the default record live for a new player, with the daily bonus due on the first start.
    void LoadDataDefault();
    // The save point: writes the live record under "DataInGame", with `alongside` (a level's stats that
    // changed with it) in the same transaction, so a crash never stores one without the other. Call it
    // whenever something the player would miss changed: a result, gold, boosters, themes, a day's record, the
    // language, a setting. When the store refuses, SaveFailed is raised and everything is written again at
    // the next save point. Before LoadData there is nothing of the player's to write, so it writes nothing
    // rather than replace a save with an empty record.
    bool SaveData(const KeyValueStore::Entries& alongside = {});
    // Run by the application when it is paused or resumed, and when it quits.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // Languages. The packed tables are read once, at start-up; without them the game has one built-in
    // English table named "ENGLISH".
    static constexpr const char* kLanguagePath = "Language/Language";
    void LoadLanguage();
    // The table at the record's currentLanguage; null when none is loaded at that index.
    const LanguageInfor* GetCurrentLanguage() const;
    const LanguageData* CurrentLanguageTable() const override {
        const LanguageInfor* current = GetCurrentLanguage();
        return current ? &current->languageData : nullptr;
    }
    std::vector<LanguageObj>& GetLanguageObjs() { return languages; }
    // Makes the table at `languageIndex` the interface language and raises ChangeLanguage; an index without
    // a table is refused with a warning.
    void UpdateLanguage(int languageIndex);

    // The level clock and stars. Star time k is the longest clock that still earns k stars; T0 is also the
    // length of the clock, where it stops.
    void CaculatorTimeEarnStar(int totalTileInLevel) override;
    void CountTimePlayGame(bool play) override { isUpdate = play; }
    // Takes `value` seconds off the clock (a removed triple); the clock may go below zero.
    void UpdateTime(float value) override;
    int CaculatorStarWinGame() const;
    void RefeshStar();
    void RefeshPositionStar();
    // Moves an image's fill to `fillAmount`, at most `smoothSpeed` a frame for 0.6 s, then calls `action`.
    Routine AnimationProgressSlider(Ref<Image> processImage, float fillAmount, float smoothSpeed,
                                    std::function<void()> action, float waitTimeBegin);
    // Whole seconds, halves to the even number (2.5 gives 2, 3.5 gives 4).
    static int RoundToWholeSeconds(double seconds);

    // The level flow.
    void SetGameMode(GameMode mode) { gameMode = mode; }
    void PlayGameLastLevel();
    void PlayGameSelectLevel(int level) { SetupGame(level); }
    // Deals the current level again, in the same mode.
    void ReplayLevel();
    // The rating request: the settings close first when they are on top; without a "rate" popup (no rating
    // link set) nothing opens.
    void OnOpenRate();
    void PlayGameLevelCustom(std::shared_ptr<LevelData> levelData);
    void SetupGame(int level);
    bool OutRangeLevel() const;
    // The level select's pages: ceil(campaign levels / LEVELS_ONE_PAGE), and the levels of page `position`
    // (fewer on a last page that is not full, none past the end).
    int GetTotalPage();
    std::vector<std::shared_ptr<LevelData>> GetListLevelPage(int position);
    // Records the outcome of the current level (a loss when `gameOver`) and hands it on.
    void ResultGame(bool gameOver) override;
    void GoHome();
    // Raised at the end of ResultGame with the result's data: [0] the rounded clock, [1] the level's best
    // time, [2] the stars earned (0 for a loss).
    EventList<std::array<int, 3>> ResultRecorded;

    // Gold and gifts. Every change of the balance is written at once, granted gold too, though its pieces are
    // still flying: the display holds back what is in flight and counts up as the pieces land.
    // Adds `value` (negative to spend) to the balance and shows it; a gain with `useSound` plays "gold_earn".
    void UpdateGold(int value, bool useSound);
    // Whether the balance covers `value`; when it does not, the gold display pulses. Spends nothing.
    bool CanBuy(int value);
    const std::vector<DataGift>& GetDataGifts() const { return dataGifts; }
    // A configured gift, each entry equally likely; a gift of nothing (id -1) when none is configured.
    DataGift RandomDataGift();
    // Grants `gift` after `waitTime` seconds, flying from the world point `position`: gold saved at once and
    // shown in three pieces as they land, a booster counted at once and then flown to its button.
    Routine EarnGift(DataGift gift, Vec3 position, float waitTime);
    void EarnBoosterGift(const DataGift& gift, Vec3 position);
    // Adds `total` gold to the balance at once and flies it to the gold icon: one piece when `count` is 1,
    // else three, 0.22 s apart; the display shows each piece as it lands.
    Routine ShowGoldReward(int total, Vec3 position, int count);
    void GoldMoveEffect(float value);  // one gold piece lands on the display
    // What the gold display shows: the balance less the granted gold still in flight, never below 0.
    int ShownGold() const;
    // The free-gold watch button: asks for a rewarded video and, watched to the end, flies
    // GOLD_FREE_WATCH_VIDEO gold from freeGoldPoint. Each request grants at most once, whatever the ad
    // service answers.
    void OnEventEarnFreeGold();
    // Scales an object to `scale` and back to `scaleOrigin`, `durationScale` seconds each way.
    Routine ScaleAnimation(Ref<GameObject> rectTransform, float scale, float scaleOrigin,
                           float durationScale);
    // The rescue a watched video buys when the tray is full: three tiles back to the board and the board's
    // faces dealt anew, charged nothing.
    void ActiveSecondChance();
    Routine SecondChance();
    static std::string ConvertNumber(int number);  // two digits at least: 7 gives "07"
    // "<color=#RRGGBBAA>infor</color>".
    static std::string CreateTextColor(const std::string& infor, Color color);

    // The daily challenge's calendar. A day record is read from the store under its day key (the empty key
    // by default); absent or empty it is a fresh one. A text that does not read is kept under
    // "<key>.unreadable.<time>", logged, and replaced by a fresh record, so it is reported once.
    CalendarItemData LoadCalendarItemData(const std::string& dayData = "");
    // Writes a day record at once, with the player record in the same transaction (the first play also
    // adds to the level history there).
    bool SaveCalendarItemData(const std::string& dayData, const CalendarItemData& record);
    // A daily level drawn uniformly from the daily catalogue; null (and a log line) when it is empty.
    std::shared_ptr<LevelData> GetRandomLevelDaily();
    // The month range the calendar may turn back to: refreshed to this month, its limit two months before,
    // once 61 days or more have passed since the 1st of the saved start month.
    void UpdateCalendar();
    void RefeshCalendar();
    // True for a press that is the second half of a double press (within 0.2 s of the last one).
    bool PrevDoubleClick();
    // Counts the won days of `month`, reading each day's record; the count is kept in DayComplete.
    int CountDayComplete(std::chrono::year_month month);
    // The player's local date and time, from the one calendar service.
    std::chrono::local_seconds Now() const;
    std::chrono::year_month_day Today() const {
        return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(Now())};
    }

    // The daily bonus: one gift a calendar day, the next of a cycle of ConstValue::MAX_DAILY_BONUS_GET.
    static constexpr const char* kDailyBonusPopup = "dailybonus";
    // A run that starts a level at once (a level named on the command line) leaves a due bonus for the next
    // start rather than cover the board with it.
    bool offerDailyBonus = true;
    // Due on any calendar day after the last claim (and on a new player's first start); a clock moved back
    // before the claim's day makes it due only once that day has passed.
    bool DailyBonusDue() const;
    // Moves the cycle on by one (back to the first gift after the last) and dates the claim today, then
    // grants `gift` 0.02 s later, flying from the world point `from`; the claim is written with its gift.
    void ClaimDailyBonus(const DataGift& gift, Vec3 from);

    // Themes. Shows the record's currentTheme behind every screen: at once, or fading the new picture in over
    // the old one for kThemeFade seconds, after which it rests on mainBackGround and nextBackGround is clear.
    static constexpr float kThemeFade = 0.3f;
    void ChangeTheme(bool animation);

    // The save as a file, and the counts kept for the statistics page (GameManagerSaveFile.cpp).
    PlayStatistics playStatistics;
    // What an imported save may index: the catalogues, the language tables and the themes of this run.
    SaveLimits GetSaveLimits() const;
    // Writes the whole save, the live record first brought up to date, to `file`; "" when done, else why.
    std::string ExportSave(const std::filesystem::path& file);
    // Replaces the whole save with the file's, when every entry of it is good, and plays on from it as a
    // new start would; "" when done, else why (nothing changed).
    std::string ImportSave(const std::filesystem::path& file);
    // A level dealt today makes today a day played; a booster's use is counted. Both ride with the next save
    // point.
    void CountDayPlayed();
    void CountBoosterUsed(BoosterType type);

    // Hides every header piece, then shows those at `indices`.
    void ShowHeader(const std::vector<int>& indices);
    static void VisibleObjs(const std::vector<Ref<GameObject>>& objects, bool visible);
    // Opacity 1 or 0, and pointer hits and clicks only while visible.
    static void VisibleCanvasGroup(CanvasGroup& group, bool visible);

  protected:
    void Awake() override;
    // Opens the daily bonus when it is due: the popups are awake by now.
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    KeyValueStore* Store() const;
    // The start of a run, in order: frame rate and single touch, the level lists, the ads and their banner,
    // the player record, the languages, test mode.
    void StartUp();
    // Brings the loaded record into range and level with the stats, one log line for each repair.
    void CheckRecord();
    // `aside`, a dot and the local time (YYYYMMDD-HHMMSS), with -2, -3 ... when that key is taken.
    std::string UnreadableKey(const KeyValueStore& store, const std::string& aside = kUnreadableKey) const;

    Routine GrantDailyBonus(DataGift gift, Vec3 from);
    void LoadStatistics();
    void QueueStatistics();

    void ShowGold();
    // The board screen's title in the current language.
    void ShowLevelTitle();
    // Changes the balance, writes it and traces the change; what it actually added, after the cap.
    int ChangeGold(int value);

    // The landing handler each pooled gold icon carries, so a reused icon never carries it twice.
    std::unordered_map<const ResourcesMoveEffect*, int> goldLandings_;
    int goldInFlight_ = 0;  // granted and saved, not yet landed on the display
    bool loaded_ = false;
    PendingWrites pending_;            // what a refused save point left to write
    bool languageTablesRead_ = false;  // not only the built-in English table
    AppServices* app_ = nullptr;
    int pauseSubscription_ = 0;
    int quitSubscription_ = 0;
};

}  // namespace tritile
