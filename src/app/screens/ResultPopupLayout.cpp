/*
 * Assembles the popup that ends a level: title ribbon, three star slots, gift box, video button,
 * button row and confetti. BuildResultPopup creates the frame and hands its panel and the popup to
 * one builder after another; each adds nodes to the panel and stores pointers to them in the
 * popup's fields. Nothing is played here: clips are built as keyframe data and added to
 * AnimationPlayers under names that BoxGift and ResultPopup define. Click handlers hold the popup
 * by reference, while clip events hold a Ref and check it before use.
 */
#include "app/screens/ResultPopupLayout.h"

#include <functional>
#include <string>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "app/screens/WatchVideoButton.h"
#include "localization/LanguageType.h"
#include "popups/BoxGift.h"
#include "popups/BurstOnEnable.h"
#include "popups/ResultPopup.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/HorizontalLayoutGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"

namespace tritile {

namespace {

constexpr Vec2 kPanel{860, 1180};
// Used by the lid, the Lid Origin node and the opening clip, so that the clip starts exactly where
// the lid rests.
constexpr float kLidRest = 62;  // the lid's height above the box's centre

// Keys are pairs of time in seconds and value. A track finds a child by its node name, so "Lid"
// here has to match the name BuildBox gives that node.
AnimationTrack Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    return {std::move(path), property, AnimationCurve(std::move(keys))};
}

// Both axes of a scale through the same keys.
void AddScale(AnimationClip& clip, const std::string& path, const std::vector<Keyframe>& keys) {
    // Each track takes its own copy of the keys, so width and height stay in step and the shape is
    // never squashed.
    clip.tracks.push_back(Track(path, AnimatedProperty::ScaleX, keys));
    clip.tracks.push_back(Track(path, AnimatedProperty::ScaleY, keys));
}

// A still pose rather than a motion: each track holds one value over two keys 0.01 s apart, which
// puts scale, rotation and the lid's opacity back. The lid's height and tilt have no track here.
AnimationClip BoxNormal() {
    AnimationClip clip;
    clip.name = BoxGift::kBoxNormal;
    AddScale(clip, "", {{0, 1}, {0.01f, 1}});
    clip.tracks.push_back(Track("", AnimatedProperty::Rotation, {{0, 0}, {0.01f, 0}}));
    // An opened lid faded out: it comes back with the closed box.
    clip.tracks.push_back(Track("Lid", AnimatedProperty::Opacity, {{0, 1}, {0.01f, 1}}));
    return clip;
}

AnimationClip BoxScale() {
    AnimationClip clip;
    clip.name = BoxGift::kBoxScale;
    // One pulse, 16% larger at 0.08 s and back by 0.24 s. It starts and ends at scale 1, the
    // resting size of the box.
    AddScale(clip, "", {{0, 1}, {0.08f, 1.16f}, {0.24f, 1}});
    return clip;
}

// The closed box bounces and sways until it is tapped.
AnimationClip GiftBox() {
    AnimationClip clip;
    clip.name = BoxGift::kGiftBox;
    clip.loop = true;
    // The bounce is over at 0.45 s and the sway at 0.5 s; the last keys repeat the resting values
    // at 1.4 s, which makes a pause of about 0.9 s before the loop starts again without a jump.
    AddScale(clip, "", {{0, 1}, {0.15f, 1.07f}, {0.3f, 0.98f}, {0.45f, 1}, {1.4f, 1}});
    clip.tracks.push_back(Track("", AnimatedProperty::Rotation,
                                {{0, 0}, {0.1f, -6}, {0.25f, 6}, {0.4f, -3}, {0.5f, 0}, {1.4f, 0}}));
    return clip;
}

// The lid pops up and tips away; the burst fires as it clears the box.
AnimationClip OpenBox(BoxGift& box) {
    AnimationClip clip;
    clip.name = BoxGift::kOpenBox;
    AddScale(clip, "", {{0, 1}, {0.1f, 0.9f}, {0.22f, 1.12f}, {0.4f, 1}});
    // With the lid resting at 62, it dips to 54 at 0.12 s as the box squashes, then rises to 212
    // at 0.3 s. It starts to fade only then and is gone at 0.55 s.
    clip.tracks.push_back(Track("Lid", AnimatedProperty::PositionY,
                                {{0, kLidRest}, {0.12f, kLidRest - 8}, {0.3f, kLidRest + 150}}));
    clip.tracks.push_back(Track("Lid", AnimatedProperty::Rotation, {{0, 0}, {0.12f, 0}, {0.3f, 28}}));
    clip.tracks.push_back(Track("Lid", AnimatedProperty::Opacity, {{0, 1}, {0.3f, 1}, {0.55f, 0}}));
    const Ref<BoxGift> self(&box);
    // 0.22 s is also the key where the box swells to 1.12, so move the two together. The Ref makes
    // the event do nothing once the box is gone.
    clip.events.push_back({0.22f, [self] {
                               if (self) self->ActiveEffect();
                           }});
    return clip;
}

// A star drops in large and settles, throwing sparkles as it lands.
AnimationClip StarLanding(ParticleBurst& sparkles) {
    AnimationClip clip;
    clip.name = ResultPopup::kStarClip;
    AddScale(clip, "", {{0, 2.2f}, {0.18f, 0.88f}, {0.3f, 1.06f}, {0.4f, 1}});
    clip.tracks.push_back(Track("", AnimatedProperty::Rotation, {{0, -40}, {0.18f, 0}}));
    clip.tracks.push_back(Track("", AnimatedProperty::Opacity, {{0, 0}, {0.12f, 1}}));
    const Ref<ParticleBurst> burst(&sparkles);
    // 0.18 s is the landing: the scale reaches its low of 0.88 and the rotation reaches 0 at the
    // same time. Retiming the drop means changing all three. The emitter's object is switched on
    // before it emits, in case it was inactive.
    clip.events.push_back({0.18f, [burst] {
                               if (!burst) return;
                               burst->gameObject()->SetActive(true);
                               burst->Emit(22);
                           }});
    return clip;
}

// Shared by the star slots and the box's reward burst. The values suit a small puff around a star;
// BuildBox overrides speed, lifetime and gravity on the emitter it gets back.
ParticleBurst* Sparkles(GameObject& parent, const char* name, Vec2 size) {
    GameObject* o = Node(parent, name, {0.5f, 0.5f}, size);
    auto* burst = o->AddComponent<ParticleBurst>();
    burst->sprite = Share(StarSprite(40, Fill(Color::White())));
    burst->startColor = Color::Hex(0xfff3b0);
    burst->endColor = Color::Hex(0xffb400);
    burst->minSpeed = 180;
    burst->maxSpeed = 460;
    burst->minLifetime = 0.35f;
    burst->maxLifetime = 0.75f;
    burst->minSize = 18;
    burst->maxSize = 38;
    burst->endSizeScale = 0.4f;
    burst->gravity = {0, -380};
    return burst;
}

void BuildTitle(GameObject& panel, ResultPopup& popup) {
    GameObject* ribbon = Node(panel, "Ribbon", {0.5f, 1}, {780, 132}, {0, -6});
    for (const float side : {-1.f, 1.f}) {
        // The tails come before the band, which lies over their inner ends. Each spans 275 to 445
        // from the centre against the band's half width of 390, so 55 units show at each side.
        GameObject* tail = Node(*ribbon, "Tail", {0.5f, 0.5f}, {170, 100}, {side * 360, -30});
        AddImage(*tail,
                 Share(RoundedRectSprite({170, 100}, 24, Fill(palette::kOrangeRim, Color::Hex(0xa44f12)))));
    }
    AddImage(*Stretched(*ribbon, "Band"),
             Share(RoundedRectSprite(
                 {780, 132}, 40, Fill(palette::kOrangeTop, palette::kOrangeBottom, 5, palette::kOrangeRim))));
    Text* title = AddShadowedLabel(*ribbon, "Title", {700, 100}, {0, 4}, "Game Over", 60, Color::White(),
                                   Color::Hex(0x7a3a0c, 0.5f), 5);
    title->bestFit = true;
    popup.titleText = title;
}

// Fills four lists in step: index i in starsRect, stars, starsEffect and starsDark belongs to the
// same slot, from left to right. Keep one entry per slot in each list.
void BuildStars(GameObject& panel, ResultPopup& popup) {
    struct Slot {
        float x, y, size, rotation;
    };
    // Drawn once at 240 and shared by the three slots; the largest slot is 236, so the picture is
    // only ever scaled down.
    const auto gold =
        Share(StarSprite(240, Fill(Color::Hex(0xffe066), Color::Hex(0xffa800), 7, Color::Hex(0xc77800))));
    const auto dark =
        Share(StarSprite(240, Fill(Color::Hex(0xd8cdb7), Color::Hex(0xbdb09a), 7, Color::Hex(0xa69881))));
    int i = 0;
    // Offsets run from the panel's top edge. The middle star is larger and higher, its top at -270
    // + 118 = -152 against -205 for its neighbours, which tilt 14 degrees in opposite directions.
    for (const Slot s : {Slot{-236, -300, 190, 14}, Slot{0, -270, 236, 0}, Slot{236, -300, 190, -14}}) {
        // A socket under each slot keeps the row in place once its stars have flown into the box.
        const float socket = s.size * 0.92f;
        AddImage(*Node(panel, "Star Socket", {0.5f, 1}, {socket, socket}, {s.x, s.y - 6}),
                 Share(CircleSprite(socket, Fill(Color::Hex(0xf1e5cc), Color::Hex(0xe8d9bb)))));
        GameObject* slot =
            Node(panel, "Star Slot " + std::to_string(i++), {0.5f, 1}, {s.size, s.size}, {s.x, s.y});
        slot->SetLocalRotation(s.rotation);
        Image* placeholder = AddImage(*slot, dark);
        ParticleBurst* sparkles = Sparkles(*slot, "Sparkles", {s.size, s.size});
        // The star is a child of the tilted slot and carries the player itself. Its clip ends at
        // rotation 0 relative to the slot, so the tilt survives; on the slot, the same clip would
        // straighten it and animate the dark placeholder too.
        GameObject* star = Node(*slot, "Star", {0.5f, 0.5f}, {s.size, s.size});
        AddImage(*star, gold);
        auto* player = star->AddComponent<AnimationPlayer>();
        player->AddClip(StarLanding(*sparkles));
        popup.starsRect.emplace_back(star);
        popup.stars.emplace_back(player);
        popup.starsEffect.emplace_back(sparkles);
        popup.starsDark.emplace_back(placeholder);
    }
}

void BuildBox(GameObject& panel, ResultPopup& popup) {
    GameObject* object = Node(panel, "Gift Box", {0.5f, 0.5f}, {250, 250}, {0, -30});
    auto* box = object->AddComponent<BoxGift>();
    const Color ribbon = Color::Hex(0xffd45c), ribbonRim = Color::Hex(0xe0a020);
    const Color red = Color::Hex(0xff6f6f), deepRed = Color::Hex(0xd8394a), rim = Color::Hex(0xa82436);

    // The body reaches up to -44 + 75 = 31 and the lid down to 62 - 33 = 29, so they overlap by 2
    // units and no gap shows while the box is closed.
    GameObject* body = Node(*object, "Body", {0.5f, 0.5f}, {206, 150}, {0, -44});
    AddImage(*body, Share(RoundedRectSprite({206, 150}, 22, Fill(red, deepRed, 5, rim))));
    AddImage(*Node(*body, "Ribbon", {0.5f, 0.5f}, {46, 150}),
             Share(RoundedRectSprite({46, 150}, 6, Fill(ribbon, ribbonRim))));

    GameObject* lid = Node(*object, "Lid", {0.5f, 0.5f}, {240, 66}, {0, kLidRest});
    Image* lidImage =
        AddImage(*lid, Share(RoundedRectSprite({240, 66}, 18, Fill(Color::Hex(0xff8a80), red, 5, rim))));
    AddImage(*Node(*lid, "Ribbon", {0.5f, 0.5f}, {50, 66}),
             Share(RoundedRectSprite({50, 66}, 6, Fill(ribbon, ribbonRim))));
    for (const float side : {-1.f, 1.f}) {
        GameObject* loop = Node(*lid, "Bow", {0.5f, 1}, {78, 56}, {side * 40, 22});
        // Mirrored tilts make the bow symmetric. Loops and knot are children of the lid, so they
        // move and turn with it when the box opens.
        loop->SetLocalRotation(side * -24);
        AddImage(*loop, Share(RoundedRectSprite({78, 56}, 28, Fill(ribbon, ribbonRim, 4, ribbonRim))));
    }
    AddImage(*Node(*lid, "Knot", {0.5f, 1}, {40, 40}, {0, 14}),
             Share(CircleSprite(40, Fill(ribbon, ribbonRim))));
    // An empty twin of the lid, same size and place. The opening clip moves the lid but never this
    // node, so the box keeps a record of the resting place.
    GameObject* origin = Node(*object, "Lid Origin", {0.5f, 0.5f}, {240, 66}, {0, kLidRest});

    GameObject* point = Node(*object, "Reward Point", {0.5f, 0.5f}, {10, 10}, {0, 110});
    // Hung on the panel rather than the box, so the box's scale and sway do not carry over to the
    // particles.
    ParticleBurst* burst = Sparkles(panel, "Reward Burst", {10, 10});
    burst->minSpeed = 300;
    burst->maxSpeed = 900;
    burst->maxLifetime = 1.1f;
    burst->gravity = {0, -900};

    auto* anim = object->AddComponent<AnimationPlayer>();
    box->headObj = lidImage;
    box->effRewardPoint = point;
    box->effReward = burst;
    box->anim = anim;
    box->gold = body;
    box->rectTHead = lid;
    box->rectTHeadOrigin = origin;
    // The opening clip needs the box for its event, which is why the component is created before
    // the clips. Elements of a braced list are const, so the loop copies each clip and then moves
    // the copy into the player.
    for (AnimationClip clip : {BoxNormal(), BoxScale(), GiftBox(), OpenBox(*box)})
        anim->AddClip(std::move(clip));
    popup.boxGift = box;
}

void BuildWatchVideo(GameObject& panel, ResultPopup& popup) {
    Button* watch = MakeWatchVideoButton(panel, "Watch Video", {420, 124}, {0, -250},
                                         [&popup] { popup.OnEventEarnReward(); });
    // The popup gets the button's whole object, so background and content can be switched as one.
    popup.watchVideoObj = watch->gameObject();
}

// The green button beside Home, labelled in the player's language.
Button* WayOnButton(GameObject& row, const char* name, const char* english, LanguageType key,
                    std::function<void()> onClick) {
    Button* button = MakeButton(row, name, {0.5f, 0.5f}, {360, 128}, {}, ButtonLook{}, std::move(onClick));
    Text* label = AddShadowedLabel(*button->gameObject(), "Label", {290, 84}, {0, 2}, english, 48,
                                   Color::White(), Color::Hex(0x1b4d22, 0.45f), 4);
    label->bestFit = true;
    Keyed(*label, key);
    return button;
}

void BuildButtons(GameObject& panel, ResultPopup& popup) {
    // Home and one green button take 300 + 40 + 360 = 700 of the 780 units. All three would need
    // 1100, so the row has room for only one of Next and Retry at a time.
    GameObject* row = Node(panel, "Buttons", {0.5f, 0}, {780, 140}, {0, 124});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 40;
    layout->childAlignment = TextAlign::MiddleCenter;
    // Without this the layout would share out the spare width and height among the buttons instead
    // of keeping them together in the middle.
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;

    ButtonLook cream;
    cream.top = palette::kCream;
    cream.bottom = Color::Hex(0xf0e2c4);
    cream.rim = Color::Hex(0xd3bd92);
    Button* home =
        MakeButton(*row, "Home", {0.5f, 0.5f}, {300, 128}, {}, cream, [&popup] { popup.OnEventHome(); });
    AddImage(*Node(*home->gameObject(), "Icon", {0, 0.5f}, {70, 70}, {62, 2}),
             Share(HomeIcon(70, palette::kTeal)));
    Text* homeLabel = AddLabel(*Node(*home->gameObject(), "Label", {0.5f, 0.5f}, {170, 84}, {36, 2}), "Home",
                               48, palette::kTeal);
    homeLabel->bestFit = true;
    Keyed(*homeLabel, LanguageType::home);

    Button* next = WayOnButton(*row, "Next", "CONTINUE", LanguageType::continue_,
                               [&popup] { popup.OnEventNextLevel(); });
    // After a loss Retry takes Next's place, as large: playing again is what most players want.
    Button* retry =
        WayOnButton(*row, "Retry", "Replay", LanguageType::replay, [&popup] { popup.OnEventRetry(); });

    popup.buttonHomeObjs = {home->gameObject()};
    popup.buttonNextObjs = {next->gameObject()};
    popup.buttonRetryObjs = {retry->gameObject()};
}

ParticleBurst* Confetti(GameObject& parent, const char* name, Color from, Color to, int count) {
    GameObject* o = Node(parent, name, {0.5f, 0.5f}, {40, 40});
    auto* confetti = o->AddComponent<ParticleBurst>();
    confetti->sprite = Share(RoundedRectSprite({24, 14}, 4, Fill(Color::White())));
    confetti->startColor = from;
    confetti->endColor = to;
    confetti->direction = 90;
    confetti->spread = 150;
    confetti->minSpeed = 500;
    confetti->maxSpeed = 1150;
    confetti->minLifetime = 1.4f;
    confetti->maxLifetime = 2.4f;
    confetti->minSize = 18;
    confetti->maxSize = 32;
    confetti->minSpin = -540;
    confetti->maxSpin = 540;
    // A piece thrown straight up at the top speed of 1150 climbs for about 1.15 s under this pull,
    // less than the shortest lifetime of 1.4 s, so even the fastest pieces turn and fall before
    // they vanish.
    confetti->gravity = {0, -1000};
    o->AddComponent<BurstOnEnable>()->count = count;
    return confetti;
}

// Confetti in three colours: the celebration is the first burst, the others ride along as its children.
void BuildCelebration(GameObject& panel, ResultPopup& popup) {
    ParticleBurst* celebration =
        Confetti(panel, "Celebration", Color::Hex(0xffd23f), Color::Hex(0xff8c1a), 50);
    GameObject* o = celebration->gameObject();
    // Confetti centres its node on the parent; this one is moved to 120 below the panel's top
    // edge. The other colours stay centred on it and so share its origin.
    o->rect()->anchorMin = o->rect()->anchorMax = {0.5f, 1};
    o->rect()->anchoredPosition = {0, -120};
    Confetti(*o, "Pink", Color::Hex(0xff5c8a), Color::Hex(0xd62f6b), 40);
    Confetti(*o, "Blue", Color::Hex(0x43c6ff), Color::Hex(0x2a7fff), 40);
    Confetti(*o, "Green", Color::Hex(0x7be36b), Color::Hex(0x2fae4f), 30);
    // Switched off only after the children are attached: activating this one object brings up all
    // four emitters, 50 + 40 + 40 + 30 = 160 pieces in total.
    o->SetActive(false);
    popup.eff_win = celebration;
}

}  // namespace

ResultPopup* BuildResultPopup(Scene& /*scene*/, GameObject& canvas) {
    auto* popup = PopupFrame::Create<ResultPopup>(canvas, "Result Popup", kPanel);
    popup->canBackClosePopup = false;  // Next (or Retry) and Home are the only ways on from a finished level
    // The pieces go into the frame's animated container, not onto the popup's root, so they move
    // with the frame. The celebration is built last to lie over the rest.
    GameObject& panel = *popup->animContainer.get();
    BuildTitle(panel, *popup);
    BuildStars(panel, *popup);
    BuildBox(panel, *popup);
    BuildWatchVideo(panel, *popup);
    BuildButtons(panel, *popup);
    BuildCelebration(panel, *popup);
    return popup;
}

}  // namespace tritile
