#pragma once
// The keys a label carries to show a fixed phrase. The values are what layouts hold: never reorder or
// renumber one.
namespace tritile {

enum class LanguageType : int {
    play,
    calendar,
    freeWatchVideo,
    titleLevel,
    settingTitle,
    review,
    continue_,
    x2Reward,
    congratulation,
    claim,
    watch,
    freeGoldTitle,
    rate,
    rateUsTitle,
    freeGoldInfor,  // shows nothing: the popup's two texts are set by code
    level,
    complete,
    monday,
    tuesday,
    wednesday,
    thursday,
    friday,
    saturday,
    sunday,
    language,
    music,
    sound,
    welldone,
    on,
    off,
    replay,
    home,
    challenge,
    ranking,
    score,
    bestScore,
    outOfMove,
    playOn,
    gameOver,
    dailyChallenge,
    levelList,
    goal,
    reward,
    time,  // shows the member `times`
    themes,
    secondChanceInfor,
    dailyBonus,
    rateInfor,
    nothanks,
    highContrast,
};

inline constexpr int kLanguageTypeCount = static_cast<int>(LanguageType::highContrast) + 1;

}  // namespace tritile
