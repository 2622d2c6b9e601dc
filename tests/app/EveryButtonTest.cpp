// Every button of the shipped game leads somewhere. An explorer starts the game as it ships, presses every
// button a player can see on every screen and popup it reaches (and the back key, and plays levels to a win
// and to a loss), and fails on any line saying that a screen or popup does not exist (or is not found).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "WholeGame.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Graphic.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using namespace tritile;
using namespace tritile::test;

namespace {

struct Action {
    enum Kind { Tap, Back, Win, Lose } kind;
    std::string button;  // for Tap
    std::string Name() const {
        return kind == Tap ? "tap " + button : kind == Back ? "back key" : kind == Win ? "win" : "lose";
    }
};
using Path = std::vector<Action>;

std::string Describe(const Path& path) {
    std::string text = "start";
    for (const Action& a : path) text += " -> " + a.Name();
    return text;
}

bool ResultShowing(WholeGame& game) {
    const Popup* result = PopupManager::Instance(game.scene)->GetPopupById("result");
    return result && result->isShowing && !result->isPlayingAnimation;
}

// The buttons a player sees and can press now: active, interactable and on top where they sit.
std::vector<std::string> VisibleButtons(WholeGame& game) {
    const auto* events = game.scene.Service<EventSystem>();
    std::vector<std::string> names;
    for (const auto& root : game.scene.roots()) {
        std::vector<Button*> buttons;
        root->GetComponentsInChildren(buttons);
        for (Button* b : buttons) {
            if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
            const Canvas* canvas = Canvas::Of(*b->gameObject());
            const Graphic* hit =
                canvas ? events->Raycast(canvas->ScreenBounds(*b->gameObject()).Center()) : nullptr;
            for (const GameObject* o = hit ? hit->gameObject() : nullptr; o; o = o->parent())
                if (o == b->gameObject()) {
                    names.push_back(b->gameObject()->name);
                    break;
                }
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// What the player faces: the screen, the popup on top, the buttons to press.
std::string Where(WholeGame& game) {
    const PopupManager* popups = PopupManager::Instance(game.scene);
    std::string where = ScreenManager::Instance(game.scene)->CurrentScreenId() + " / " +
                        (popups->IsPopupOpen() ? popups->LastPopupOpen() : "-") + " /";
    for (const std::string& name : VisibleButtons(game)) where += " " + name;
    // The guided first level cannot be lost (only the tile under the hand can be picked): the boards after
    // it are other places to explore.
    if (GameManager::Instance(game.scene)->TutorialFlag()) where += " (guided)";
    return where;
}

bool Apply(WholeGame& game, const Action& action) {
    switch (action.kind) {
        case Action::Tap:
            if (!game.TapButton(action.button)) return false;
            break;
        case Action::Back:
            game.BackKey();
            break;
        case Action::Win:
        case Action::Lose:
            game.bot.playToLose = action.kind == Action::Lose;
            if (!game.PlayUntil([&] { return ResultShowing(game); }, 300)) return false;
            game.Wait(5);  // the stars land and, after three, the gift box invites
            return true;
    }
    game.Wait(1.5f);  // the switch or the popup's entrance plays out
    return true;
}

void Explore(const std::string& record) {
    std::deque<Path> paths{{}};
    std::set<std::string> seen;
    while (!paths.empty()) {
        const Path path = paths.front();
        paths.pop_front();
        WholeGame game(
            100, {}, false,
            record.empty() ? KeyValueStore::Entries{} : KeyValueStore::Entries{{"DataInGame", record}});
        game.Wait(1.5f);  // the menu comes in
        bool done = true;
        for (const Action& action : path) done = done && Apply(game, action);
        ASSERT_TRUE(done) << "could not " << path.back().Name() << " in " << Describe(path);
        for (const auto& line : game.log.lines)
            for (const char* missing : {"does not exist", "No Screen exists", "Could not find screen"})
                EXPECT_EQ(line.text.find(missing), std::string::npos)
                    << line.text << "\n  after " << Describe(path);
        if (game.app.QuitRequested()) continue;
        const std::string where = Where(game);
        if (!seen.insert(where).second || path.size() >= 8) continue;
        for (const std::string& button : VisibleButtons(game)) {
            Path next = path;
            next.push_back({Action::Tap, button});
            paths.push_back(next);
        }
        Path back = path;
        back.push_back({Action::Back, {}});
        paths.push_back(back);
        const PopupManager* popups = PopupManager::Instance(game.scene);
        if (ScreenManager::Instance(game.scene)->CurrentScreenId() == "game" && !popups->IsPopupOpen())
            for (const Action::Kind end : {Action::Win, Action::Lose}) {
                Path played = path;
                played.push_back({end, {}});
                paths.push_back(played);
            }
    }
    // The explorer got round: the menu, the board, both results and the free-gold offer.
    const auto reached = [&](const std::string& prefix) {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(reached("menu / - /"));
    EXPECT_TRUE(reached("game / - /"));
    EXPECT_TRUE(reached("game / result / Home Next"));          // a win
    EXPECT_TRUE(seen.count("game / result / Home Retry"));      // a loss
    EXPECT_TRUE(reached("menu / freegold / Close Free Gold"));  // from the gold display
}

}  // namespace

TEST(EveryButton, LeadsSomewhereForANewPlayer) {
    Explore({});
}

// Far enough for the daily challenge to be open.
TEST(EveryButton, LeadsSomewhereOnceTheDailyChallengeIsOpen) {
    Explore(R"({"lastLevel":6,"tutorial":false})");
}
