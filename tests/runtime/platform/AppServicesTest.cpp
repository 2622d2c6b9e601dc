/*
 * Checks the event list that carries application events, the rules shared by app services, and the
 * SDL version that turns window events and signals into pause and quit. Handlers subscribe first,
 * then events are fed in by hand and the calls they cause are compared. Pause follows the combined
 * state of several events, and quit is latched: once raised, it stays requested and is not raised
 * again. Signals take an extra step, since they only leave a mark that Poll acts on later.
 */
#include <gtest/gtest.h>

#include "runtime/platform/EventList.h"
#include "runtime/platform/SdlAppServices.h"
#include "runtime/platform/TestAppServices.h"

using namespace tritile;

TEST(EventList, HandlersMayChangeTheListWhileItIsRaised) {
    EventList<int> event;
    std::vector<std::string> heard;
    // Captured by reference, because the ids are known only after Subscribe returns, while the
    // handlers that use them run later.
    EventList<int>::Id second = 0, self = 0;
    event.Subscribe([&](int n) {
        heard.push_back("first " + std::to_string(n));
        event.Unsubscribe(second);  // already running raise skips it
        event.Subscribe([&](int m) { heard.push_back("late " + std::to_string(m)); });
    });
    second = event.Subscribe([&](int n) { heard.push_back("second " + std::to_string(n)); });
    self = event.Subscribe([&](int n) {
        heard.push_back("once " + std::to_string(n));
        event.Unsubscribe(self);
    });
    event.Raise(1);
    // "late 1" is absent: a handler added during a raise is first called by the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "once 1"}));
    heard.clear();
    event.Raise(2);
    // The late handler from the first raise is heard and the one just added is not. Unsubscribing
    // the already removed second handler again changes nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "late 2"}));
    EXPECT_EQ(event.size(), 3);  // first, and a late one from each raise
}

TEST(AppServices, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://tritile.example/privacy", true},
        {"http://tritile.example", true},
        {"HTTPS://Tritile.Example/Rate?x=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:team@tritile.example", false},
        {"https://", false},
        {"https:///path", false},
        {"tritile.example", false},
        {"https://a.example/ --flag", false},
        {"https://a.example/\nnext", false},
        {"", false},
    };
    for (const auto& c : cases) {
        TestAppServices app;
        EXPECT_EQ(app.OpenUrl(c.url), c.opened) << c.url;
        // A refused address must not be recorded as opened.
        EXPECT_EQ(app.openedUrls.size(), c.opened ? 1u : 0u) << c.url;
    }
}

TEST(AppServices, QuitIsRaisedOnceWhoeverAsks) {
    TestAppServices app;
    int quits = 0;
    app.OnQuit().Subscribe([&] { ++quits; });
    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    // Raises the event without counting as a call to Quit, so three requests give one raise and a
    // quitCalls of 2.
    app.RaiseQuit();
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(app.quitCalls, 2);
}

TEST(AppServices, FrameRateFallsBackToTheDefault) {
    TestAppServices app;
    EXPECT_EQ(app.targetFrameRate(), 60);
    app.SetTargetFrameRate(30);
    EXPECT_EQ(app.targetFrameRate(), 30);
    // Zero stands for no choice and brings back 60.
    app.SetTargetFrameRate(0);
    EXPECT_EQ(app.targetFrameRate(), 60);
}

namespace {

// The event is zeroed first, so the fields a test does not set have a known value.
SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}
SDL_Event AppEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST(SdlAppServices, PausesWhileTheGameIsOutOfSightOrFocus) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        // The values handed to pause handlers, in order; events that leave the overall state
        // unchanged add none.
        std::vector<bool> pauses;
    } cases[] = {
        {"minimise and restore",
         {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
         {true, false}},
        {"focus lost and regained",
         {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {true, false}},
        {"minimising also loses focus: one pause, resumed only with both back",
         {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
          WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {true, false}},
        {"app to the background and back",
         {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND),
          AppEvent(SDL_APP_WILLENTERFOREGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
         {true, false}},
        {"hidden and shown",
         {WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
         {true, false}},
        {"other window events change nothing",
         {WindowEvent(SDL_WINDOWEVENT_MOVED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {}},
    };
    for (const auto& c : cases) {
        SdlAppServices app;
        std::vector<bool> pauses;
        app.OnPause().Subscribe([&](bool paused) { pauses.push_back(paused); });
        // In the minimise case, losing focus raises true, minimising adds nothing, restoring adds
        // nothing because focus is still missing, and regaining focus raises false.
        for (const auto& e : c.events) app.HandleEvent(e);
        EXPECT_EQ(pauses, c.pauses) << c.name;
        EXPECT_FALSE(app.QuitRequested()) << c.name;
    }
}

TEST(SdlAppServices, LeavesInputEventsAlone) {
    SdlAppServices app;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // The result tells whether the event was taken, so a mouse press is left for whoever handles
    // input.
    EXPECT_FALSE(app.HandleEvent(e));
    EXPECT_FALSE(app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)));
    EXPECT_TRUE(app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
}

TEST(SdlAppServices, QuitsOnSdlQuitAndOnSignals) {
    {
        SdlAppServices app;
        int quits = 0;
        app.OnQuit().Subscribe([&] { ++quits; });
        app.HandleEvent(AppEvent(SDL_QUIT));
        EXPECT_TRUE(app.QuitRequested());
        EXPECT_EQ(quits, 1);
    }
    for (int signal : {SIGINT, SIGTERM}) {
        // A new object for each signal, because a quit requested by the first would hide a failure
        // of the second.
        SdlAppServices app;
        // The handler runs on this thread before raise returns, so the flag is set by the next
        // statement. Without an installed handler the signal would end the test process.
        std::raise(signal);
        EXPECT_FALSE(app.QuitRequested()) << "the handler only sets the flag";
        app.Poll();
        EXPECT_TRUE(app.QuitRequested()) << signal;
    }
}

TEST(SdlAppServices, PutsThePreviousSignalHandlersBack) {
    struct sigaction before {};
    // With a null new action, sigaction only reads the current handler.
    sigaction(SIGTERM, nullptr, &before);
    {
        // The inner scope ends this object's life, and with it its handler, before the final
        // reading.
        SdlAppServices app;
        struct sigaction during {};
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
