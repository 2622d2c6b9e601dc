#include <SDL_image.h>

#include <filesystem>

#include "RenderFixture.h"
#include "runtime/render/PngFile.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/ShapeSprites.h"

using namespace tritile;
using namespace tritile::test;

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
}  // namespace

TEST_F(RenderTest, DrawsASpriteExactlyOverItsRectangle) {
    renderer.DrawSprite(SolidSprite(Color::White()), {20, 10, 40, 30}, Color::White());
    EXPECT_TRUE(Near(screen.PixelAt(20, 10), Color::White()));
    EXPECT_TRUE(Near(screen.PixelAt(59, 39), Color::White()));
    EXPECT_TRUE(Near(screen.PixelAt(19, 10), Color::Black()));
    EXPECT_TRUE(Near(screen.PixelAt(60, 10), Color::Black()));
    EXPECT_TRUE(Near(screen.PixelAt(20, 40), Color::Black()));
}

TEST_F(RenderTest, TintMultipliesTheColourAndItsAlphaIsTheOpacity) {
    struct Case {
        Color sprite, tint, over, expected;
    };
    const Case cases[] = {
        {Color::White(), kRed, Color::Black(), kRed},
        {Color::White(), {0.5f, 1, 0.25f, 1}, Color::Black(), {0.5f, 1, 0.25f, 1}},
        {Color::White(), Color::White().WithAlpha(0.5f), Color::Black(), {0.5f, 0.5f, 0.5f, 1}},
        {kRed, Color::White().WithAlpha(0.5f), kBlue, {0.5f, 0, 0.5f, 1}},
        {kRed, Color::White().WithAlpha(0), kBlue, kBlue},
        {Color{1, 1, 1, 0.5f},
         Color::White(),
         Color::Black(),
         {0.5f, 0.5f, 0.5f, 1}},  // the sprite's own alpha
    };
    for (const Case& c : cases) {
        Frame();
        renderer.Clear(c.over);
        const int index = static_cast<int>(&c - cases);
        renderer.DrawSprite(SolidSprite(c.sprite, "solid" + std::to_string(index)), {0, 0, 50, 50}, c.tint);
        EXPECT_TRUE(Near(screen.PixelAt(25, 25), c.expected, 4 / 255.f));
    }
}

TEST_F(RenderTest, TurnsAndMirrorsAboutThePivot) {
    struct Case {
        float degrees;
        bool mirrored;
        Color left, right;  // of the drawn square
    };
    const Case cases[] = {
        {0, false, kRed, kBlue},
        {180, false, kBlue, kRed},
        {0, true, kBlue, kRed},
        {180, true, kRed, kBlue},
    };
    for (const Case& c : cases) {
        Frame();
        if (c.mirrored) {
            renderer.DrawSpriteMirrored(HalvesSprite(), {50, 20, 60, 60}, Color::White(), c.degrees);
        } else {
            renderer.DrawSprite(HalvesSprite(), {50, 20, 60, 60}, Color::White(), c.degrees);
        }
        EXPECT_TRUE(Near(screen.PixelAt(60, 50), c.left)) << c.degrees << " " << c.mirrored;
        EXPECT_TRUE(Near(screen.PixelAt(100, 50), c.right)) << c.degrees << " " << c.mirrored;
    }
    // A quarter turn clockwise about the top-left corner swings the square to the left of it.
    Frame();
    renderer.DrawSprite(SolidSprite(kRed), {100, 10, 40, 40}, Color::White(), 90, {0, 0});
    EXPECT_TRUE(Near(screen.PixelAt(80, 30), kRed));
    EXPECT_TRUE(Near(screen.PixelAt(120, 30), Color::Black()));
    // Turned by 45 degrees, an opaque square leaves the corners of its rectangle showing what was below.
    Frame();
    renderer.Clear(kBlue);
    renderer.DrawSprite(SolidSprite(kRed), {100, 20, 60, 60}, Color::White(), 45);
    EXPECT_TRUE(Near(screen.PixelAt(130, 50), kRed));
    EXPECT_TRUE(Near(screen.PixelAt(102, 22), kBlue));
}

TEST_F(RenderTest, NineSliceKeepsTheBorderAtItsScale) {
    // A 12 x 12 picture: a 4-pixel red frame around a blue centre.
    SurfacePtr pixels = CreateSurface(12, 12);
    SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
    SDL_Rect inner{4, 4, 4, 4};
    SDL_FillRect(pixels.get(), &inner, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
    const Sprite framed = Sprite::FromSurface("framed", std::move(pixels), {4, 4, 4, 4});

    for (float scale : {1.f, 2.f}) {
        Frame();
        renderer.SetBorderScale(scale);
        renderer.DrawSprite(framed, {0, 0, 120, 60}, Color::White());
        // The picture was grown by `scale`, so its red to blue step is soft, the more so in the stretched
        // centre: past the border, blue is stronger than red.
        const int border = static_cast<int>(4 * scale), soft = static_cast<int>(scale);
        const int probes[][2] = {{border, 30}, {119 - border, 30}, {60, border}};
        const int inward[][2] = {{1, 0}, {-1, 0}, {0, 1}};
        for (int i = 0; i < 3; ++i) {
            const int x = probes[i][0], y = probes[i][1], dx = inward[i][0], dy = inward[i][1];
            EXPECT_TRUE(Near(screen.PixelAt(x - dx * soft, y - dy * soft), kRed)) << scale << " " << i;
            const Color past = screen.PixelAt(x + dx * soft, y + dy * soft);
            EXPECT_GT(past.b, past.r + 0.4f) << scale << " " << i;
        }
        EXPECT_TRUE(Near(screen.PixelAt(60, 30), kBlue)) << scale;
    }
}

TEST_F(RenderTest, NineSliceBordersWiderThanThePictureLeaveNoHole) {
    SurfacePtr pixels = CreateSurface(12, 12);
    SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
    const Sprite overlapping = Sprite::FromSurface("overlapping", std::move(pixels), {8, 8, 8, 8});
    renderer.DrawSprite(overlapping, {0, 0, 120, 60}, Color::White());
    renderer.DrawSprite(RoundedRectSprite({10, 10}, 8), {130, 0, 60, 60}, Color::White());
    EXPECT_TRUE(Near(screen.PixelAt(60, 30), kRed));
    EXPECT_TRUE(Near(screen.PixelAt(160, 30), Color::White()));
}

TEST_F(RenderTest, FilledSpritesRevealTheirAmountFromTheirOrigin) {
    struct Case {
        FillMethod method;
        float amount;
        bool fromEnd;
        int shownX, shownY, hiddenX, hiddenY;  // in a 100 x 100 square at the origin
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0.3f, false, 25, 50, 35, 50},
        {FillMethod::Horizontal, 0.3f, true, 75, 50, 65, 50},
        {FillMethod::Vertical, 0.3f, false, 50, 75, 50, 65},
        {FillMethod::Vertical, 0.3f, true, 50, 25, 50, 35},
        {FillMethod::Radial360, 0.25f, false, 75, 25, 25, 25},  // clockwise from the top: the upper right
        {FillMethod::Radial360, 0.25f, true, 25, 25, 75, 25},   // counter-clockwise: the upper left
        {FillMethod::Radial360, 0.6f, false, 60, 90, 10, 40},   // past the bottom
        {FillMethod::Horizontal, 0, false, -1, -1, 50, 50},     // nothing
    };
    const Sprite red = SolidSprite(kRed);
    for (const Case& c : cases) {
        Frame();
        renderer.DrawSpriteFilled(red, {0, 0, 100, 100}, Color::White(), c.method, c.amount, c.fromEnd);
        const auto label = ::testing::Message()
                           << static_cast<int>(c.method) << " " << c.amount << " " << c.fromEnd;
        if (c.shownX >= 0) {
            EXPECT_TRUE(Near(screen.PixelAt(c.shownX, c.shownY), kRed)) << label;
        }
        EXPECT_TRUE(Near(screen.PixelAt(c.hiddenX, c.hiddenY), Color::Black())) << label;
    }
}

TEST_F(RenderTest, ClippingKeepsDrawingInsideTheInnermostRectangle) {
    renderer.PushClip({10, 10, 100, 50});
    renderer.PushClip({50, 0, 100, 40});  // intersects to 50..110 x 10..40
    renderer.FillRect({0, 0, 200, 100}, kRed);
    EXPECT_TRUE(Near(screen.PixelAt(50, 10), kRed));
    EXPECT_TRUE(Near(screen.PixelAt(109, 39), kRed));
    EXPECT_TRUE(Near(screen.PixelAt(49, 20), Color::Black()));
    EXPECT_TRUE(Near(screen.PixelAt(110, 20), Color::Black()));
    EXPECT_TRUE(Near(screen.PixelAt(60, 40), Color::Black()));

    renderer.PopClip();  // back to the outer rectangle
    renderer.DrawSprite(SolidSprite(kBlue), {0, 0, 200, 100}, Color::White());
    EXPECT_TRUE(Near(screen.PixelAt(10, 59), kBlue));
    EXPECT_TRUE(Near(screen.PixelAt(9, 59), Color::Black()));

    renderer.PushClip({150, 0, 10, 10});  // outside the outer rectangle: nothing shows
    renderer.FillRect({0, 0, 200, 100}, Color::White());
    renderer.DrawSprite(SolidSprite(Color::White()), {0, 0, 200, 100}, Color::White());
    renderer.DrawText("clipped", {}, {0, 0, 200, 100}, Color::White());
    EXPECT_TRUE(Near(screen.PixelAt(155, 5), Color::Black()));
    EXPECT_TRUE(Near(screen.PixelAt(50, 30), kBlue));
    renderer.PopClip();
    renderer.PopClip();
    renderer.FillRect({150, 0, 10, 10}, Color::White());
    EXPECT_TRUE(Near(screen.PixelAt(155, 5), Color::White()));
}

TEST_F(RenderTest, UnchangedTextIsRasterisedOnce) {
    TextStyle style;
    style.pixelSize = 24;
    const Rect box{0, 0, 200, 100};
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        renderer.DrawText("Level 12", style, box, Color::White());
        renderer.DrawText("Level 12", style, box, Color::White());
    }
    EXPECT_EQ(renderer.stats().textRasters, 1);

    Frame();
    renderer.DrawText("Level 13", style, box, Color::White());
    style.fontStyle = FontStyle::Bold;
    renderer.DrawText("Level 13", style, box, Color::White());
    EXPECT_EQ(renderer.stats().textRasters, 3);

    // A colour that changes every frame is tinted while drawing, not rasterised each time.
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
        renderer.DrawText("Level 13", style, box, Color{1, frame / 10.f, 0, 1});
    }
    EXPECT_LE(renderer.stats().textRasters, 5);
}

TEST_F(RenderTest, TextIsDrawnInsideItsRectangleByItsAlignment) {
    struct Case {
        TextAlign align;
        Rect expectedInk;  // where the drawn pixels must lie, in a 200 x 100 box
    };
    const Case cases[] = {
        {TextAlign::UpperLeft, {0, 0, 100, 50}},
        {TextAlign::MiddleCenter, {50, 25, 100, 50}},
        {TextAlign::LowerRight, {100, 50, 100, 50}},
    };
    TextStyle style;
    style.pixelSize = 20;
    for (const Case& c : cases) {
        Frame();
        style.align = c.align;
        renderer.DrawText("Hi", style, {0, 0, 200, 100}, Color::White());
        const SDL_Surface& s = screen.Pixels();
        int inside = 0, outside = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if ((PixelRow(s, y)[x] & 0xFFFFFF) != 0)
                    ++(c.expectedInk.Contains({x + 0.5f, y + 0.5f}) ? inside : outside);
        EXPECT_GT(inside, 20) << static_cast<int>(c.align);
        EXPECT_EQ(outside, 0) << static_cast<int>(c.align);
    }
}

TEST_F(RenderTest, SpritesAreMadeOncePerSizeUntilTheOutputSizeChanges) {
    const Sprite red = SolidSprite(kRed);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        renderer.DrawSprite(red, {0, 0, 40, 40}, Color::White());
        renderer.DrawSprite(red, {50, 0, 40, 40}, kBlue);
        renderer.DrawSprite(red, {100, 0, 30, 30}, Color::White());
    }
    // Two sizes, and on the software renderer the blue tint goes into a texture of its own.
    EXPECT_EQ(renderer.stats().spriteRasters, 3);
    EXPECT_EQ(renderer.spriteCache().entryCount(), 3);

    screen.Resize(300, 100);
    Renderer& resized = *screen.renderer();
    resized.BeginFrame();
    EXPECT_EQ(resized.spriteCache().entryCount(), 0);
    resized.DrawSprite(red, {0, 0, 40, 40}, Color::White());
    EXPECT_EQ(resized.stats().spriteRasters, 1);
    EXPECT_TRUE(Near(screen.PixelAt(20, 20), kRed));
    EXPECT_TRUE(Near(screen.PixelAt(250, 50), Color::Clear()));  // the new surface, untouched
}

TEST_F(RenderTest, AnAnimatedSizeIsDrawnFromANearTextureUntilItSettles) {
    const Sprite red = SolidSprite(kRed);
    for (int size = 40; size < 70; ++size) {
        Frame();
        renderer.DrawSprite(red, {0, 0, static_cast<float>(size), static_cast<float>(size)}, Color::White());
        EXPECT_TRUE(Near(screen.PixelAt(size - 1, size - 1), kRed)) << size;
        EXPECT_TRUE(Near(screen.PixelAt(size + 1, size + 1), Color::Black())) << size;
    }
    EXPECT_LE(renderer.stats().spriteRasters, 2);
    const auto scaled = renderer.stats().scaledDraws;
    EXPECT_GE(scaled, 27);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        renderer.DrawSprite(red, {0, 0, 69, 69}, Color::White());
    }
    EXPECT_LE(renderer.stats().scaledDraws, scaled + 1);
    EXPECT_LE(renderer.stats().spriteRasters, 3);

    // Runs that save single frames far apart want every one exact.
    renderer.SetMakeEverySize(true);
    const auto made = renderer.stats().spriteRasters;
    for (int size = 80; size < 85; ++size) {
        Frame();
        renderer.DrawSprite(red, {0, 0, static_cast<float>(size), static_cast<float>(size)}, Color::White());
    }
    EXPECT_EQ(renderer.stats().spriteRasters, made + 5);
}

TEST_F(RenderTest, SavesTheFrameAsAPng) {
    renderer.FillRect({0, 0, 100, 100}, kRed);
    renderer.DrawSprite(SolidSprite(kBlue), {100, 0, 100, 100}, Color::White());
    const auto path = std::filesystem::path(::testing::TempDir()) / "render_frame.png";
    ASSERT_TRUE(screen.SavePng(path.string()));

    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(loaded);
    SurfacePtr pixels = ConvertSurface(*loaded);
    EXPECT_EQ(pixels->w, 200);
    EXPECT_EQ(pixels->h, 100);
    EXPECT_EQ(PixelRow(*pixels, 50)[50], 0xFFFF0000u);
    EXPECT_EQ(PixelRow(*pixels, 50)[150], 0xFF0000FFu);
    std::filesystem::remove(path);

    EXPECT_THROW(screen.SavePng("/nonexistent-dir/frame.png"), SdlError);
}

// Screenshots and the face atlas are written and read without SDL_image's copies; every pixel, translucent
// ones included (straight alpha), comes back as it was, and SDL_image reads the file alike.
TEST_F(RenderTest, PngFilesKeepEveryPixel) {
    SurfacePtr picture = CreateSurface(37, 21);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            PixelRow(*picture, y)[x] =
                static_cast<Uint32>((x * 7) << 24 | (y * 12) << 16 | (x * y) << 8 | 200);
    const auto path = std::filesystem::path(::testing::TempDir()) / "render_pixels.png";
    WritePng(*picture, path.string());
    SurfacePtr ours = ReadPng(path.string());
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(loaded);
    SurfacePtr theirs = ConvertSurface(*loaded);
    for (const SDL_Surface* read : {ours.get(), theirs.get()}) {
        ASSERT_EQ(read->w, picture->w);
        ASSERT_EQ(read->h, picture->h);
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                ASSERT_EQ(PixelRow(*read, y)[x], PixelRow(*picture, y)[x]) << x << ", " << y;
    }
    std::filesystem::remove(path);
    EXPECT_THROW(ReadPng(path.string()), SdlError);
    EXPECT_THROW(WritePng(*picture, "/nonexistent-dir/pixels.png"), SdlError);
}

TEST_F(RenderTest, FadingDrawsShowTheirOpacityEveryFrame) {
    // The first frame bakes the tint into a texture, later ones tint while drawing until the fade settles.
    const Sprite white = SolidSprite(Color::White());
    for (int step = 1; step <= 10; ++step) {
        Frame();
        const float alpha = step / 10.f;
        renderer.DrawSprite(white, {0, 0, 50, 50}, kRed.WithAlpha(alpha));
        renderer.FillRect({100, 0, 50, 50}, kBlue.WithAlpha(alpha));
        EXPECT_TRUE(Near(screen.PixelAt(25, 25), {alpha, 0, 0, 1}, 4 / 255.f)) << alpha;
        EXPECT_TRUE(Near(screen.PixelAt(125, 25), {0, 0, alpha, 1}, 4 / 255.f)) << alpha;
    }
    EXPECT_GT(renderer.stats().modulatedDraws, 0);
    for (int frame = 0; frame < 2; ++frame)
        Frame(), renderer.DrawSprite(white, {0, 0, 50, 50}, kRed.WithAlpha(0.5f));
    const auto settled = renderer.stats().modulatedDraws;
    Frame();
    renderer.DrawSprite(white, {0, 0, 50, 50}, kRed.WithAlpha(0.5f));
    EXPECT_EQ(renderer.stats().modulatedDraws, settled);
    EXPECT_TRUE(Near(screen.PixelAt(25, 25), {0.5f, 0, 0, 1}, 4 / 255.f));
}

// A screen fading is drawn as one picture laid over what is under it: where its pictures overlap, the lower
// one does not show through, and the draws after it (a popup) keep their full colour.
TEST_F(RenderTest, AGroupIsLaidOverAsOnePictureWithItsOpacity) {
    const Sprite red = SolidSprite(kRed, "red"), white = SolidSprite(Color::White(), "white");
    for (const float opacity : {0.02f, 0.3f, 0.5f, 0.98f}) {
        // Several frames: the group's picture is made once and laid over again at each opacity.
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
            renderer.FillRect({0, 0, 200, 100}, kBlue);
            ASSERT_TRUE(renderer.BeginGroup(opacity));
            renderer.DrawSprite(white, {0, 0, 60, 50}, Color::White());
            renderer.DrawSprite(red, {30, 0, 60, 50}, Color::White());           // over the white
            renderer.DrawSprite(white, {100, 0, 40, 50}, kRed.WithAlpha(0.5f));  // translucent itself
            renderer.EndGroup();
            renderer.FillRect({150, 0, 50, 50}, Color::White());
            const float s = opacity, half = opacity / 2;
            EXPECT_TRUE(Near(screen.PixelAt(10, 25), {s, s, 1, 1})) << opacity;
            EXPECT_TRUE(Near(screen.PixelAt(45, 25), {s, 0, 1 - s, 1})) << opacity;
            EXPECT_TRUE(Near(screen.PixelAt(120, 25), {half, 0, 1 - half, 1})) << opacity;
            EXPECT_TRUE(Near(screen.PixelAt(170, 25), Color::White())) << opacity;
            EXPECT_TRUE(Near(screen.PixelAt(100, 75), kBlue)) << opacity;
        }
    }
    // What the group draws is drawn again when it changes.
    Frame();
    renderer.FillRect({0, 0, 200, 100}, kBlue);
    renderer.BeginGroup(0.5f);
    renderer.DrawSprite(red, {0, 50, 60, 50}, Color::White());
    renderer.EndGroup();
    EXPECT_TRUE(Near(screen.PixelAt(10, 25), kBlue));
    EXPECT_TRUE(Near(screen.PixelAt(10, 75), {0.5f, 0, 0.5f, 1}));
}

// The first and last frames of a fade look as the screens do without it: nearly faded out it is the frame
// without the group, nearly faded in the group drawn plainly; wholly in or out there is no group at all.
TEST_F(RenderTest, AGroupNearlyFadedLooksAsTheFrameWithoutTheFade) {
    const Sprite red = SolidSprite(kRed, "red");
    auto draw = [&](float opacity) {
        Frame();
        renderer.FillRect({0, 0, 200, 100}, kBlue);
        const bool grouped = renderer.BeginGroup(opacity);
        renderer.DrawSprite(red, {20, 20, 60, 60}, Color::White().WithAlpha(grouped ? 1.f : opacity));
        renderer.DrawText("Level 1", {}, {80, 20, 120, 60},
                          Color::White().WithAlpha(grouped ? 1.f : opacity));
        if (grouped) renderer.EndGroup();
        std::vector<Uint32> pixels;
        const SDL_Surface& s = screen.Pixels();
        for (int y = 0; y < s.h; ++y) pixels.insert(pixels.end(), PixelRow(s, y), PixelRow(s, y) + s.w);
        return pixels;
    };
    EXPECT_FALSE(renderer.BeginGroup(1.f));
    EXPECT_FALSE(renderer.BeginGroup(0.f));
    const std::vector<Uint32> without = draw(0.f), whole = draw(1.f);
    const std::vector<Uint32> first = draw(1 / 255.f), last = draw(254 / 255.f);
    auto near = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 255) -
                                                 static_cast<int>((b[i] >> shift) & 255)));
        return worst;
    };
    EXPECT_LE(near(first, without), 2);
    EXPECT_LE(near(last, whole), 2);
}

// A cache holding less than a frame drops the oldest pictures, and pictures saved far apart (which rarely
// show one screen twice running) keep only what the last one drew; a picture made again looks as it did.
TEST_F(RenderTest, APictureDroppedFromTheCacheAndMadeAgainLooksTheSame) {
    const struct {
        const char* name;
        void (*limit)(Renderer&);
    } cases[] = {
        {"one picture's worth", [](Renderer& r) { r.SetCacheLimits(600, 60 * 50 * 4); }},
        {"pictures far apart", [](Renderer& r) { r.SetMakeEverySize(true); }},
    };
    for (const auto& c : cases) {
        OffscreenBackend own{fonts, 200, 100};
        Renderer& r = *own.renderer();
        c.limit(r);
        const Sprite halves = HalvesSprite(), red = SolidSprite(kRed, "red");
        auto frame = [&](const Sprite* sprite) {
            own.BeginFrame();
            r.Clear(Color::Black());
            if (sprite) r.DrawSprite(*sprite, {10, 10, 60, 50}, Color::White(), 30);
            const SDL_Surface& s = own.Pixels();
            std::vector<Uint32> pixels;
            for (int y = 0; y < s.h; ++y) pixels.insert(pixels.end(), PixelRow(s, y), PixelRow(s, y) + s.w);
            own.EndFrame();
            return pixels;
        };
        const std::vector<Uint32> first = frame(&halves);
        const auto made = r.stats().spriteRasters;
        frame(&red);  // the halves' texture goes as the frame that drew the red ends
        EXPECT_EQ(r.spriteCache().entryCount(), 1) << c.name;
        EXPECT_EQ(frame(&halves), first) << c.name;
        EXPECT_EQ(r.stats().spriteRasters, made + 2) << c.name;
    }
}
