/*
 * Checks how text is broken into lines, shrunk, measured and drawn, and what happens when a font
 * file is missing. A FontLibrary supplies fonts to a TextLayout, whose Layout turns text into a
 * block of lines that Rasterise can paint; Fit searches for a pixel size first. The null target
 * and the renderer must report the sizes this path gives, so their measurements are compared with
 * it or with drawn pixels. Most expectations are bounds or relations, since exact widths depend on
 * the font.
 */
#include "RenderFixture.h"
#include "runtime/render/NullTarget.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/TextLayout.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// The member order matters: layout is built on fonts, so fonts must come first, and destruction
// runs the other way, with SDL last.
class TextLayoutTest : public ::testing::Test {
  protected:
    SdlContext sdl;
    FontLibrary fonts;
    TextLayout layout{fonts};
};

// Puts the separator only between lines. Joining with a space or with nothing shows whether a
// break consumed a space or cut inside a word.
std::string Joined(const TextBlock& block, const char* separator) {
    std::string out;
    for (size_t i = 0; i < block.lines.size(); ++i) out += (i ? separator : "") + block.lines[i].text;
    return out;
}

// Walks from lead byte to lead byte, taking the length from the high bits, and checks that the
// continuation bytes follow. 0xC3 announces two bytes; 0xA9 is no lead byte, so a line starting
// with the second half of é fails.
bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length is tested before the continuation bytes are read, so a sequence cut off at
        // the end fails without reading past it.
        if (length == 0 || i + length > s.size()) return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    const std::string text = "Match three tiles of a kind to clear them from the board";
    // A maximum width of 0 means no wrapping, which gives the one-line height used as a base
    // below.
    const TextBlock one = layout.Layout(text, FontStyle::Regular, 24, 1, 0);
    ASSERT_EQ(one.lines.size(), 1u);
    const TextBlock wrapped = layout.Layout(text, FontStyle::Regular, 24, 1, 200);
    EXPECT_GE(wrapped.lines.size(), 3u);
    for (const auto& line : wrapped.lines) EXPECT_LE(line.width, 200) << line.text;
    // Each break replaces one space, so joining with spaces restores the text exactly.
    EXPECT_EQ(Joined(wrapped, " "), text);
    EXPECT_LE(wrapped.size.x, 200);
    // The first line has its own height and each further one adds lineAdvance; the tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(wrapped.size.y - one.size.y, wrapped.lineAdvance * (wrapped.lines.size() - 1), 1);

    const TextBlock spaced = layout.Layout(text, FontStyle::Regular, 24, 1.5f, 200);
    EXPECT_NEAR(spaced.lineAdvance, wrapped.lineAdvance * 1.5f, 0.01f);
}

TEST_F(TextLayoutTest, BreaksAtNewlinesAndInsideWordsTooLongForALine) {
    // Newlines break even with wrapping off, and the empty line between two of them is kept.
    const TextBlock lines = layout.Layout("Gold\n\nCoins", FontStyle::Bold, 20, 1, 0);
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[1].text, "");

    // Two-byte letters: the cut falls between code points.
    std::string word;
    for (int i = 0; i < 40; ++i) word += "\xC3\xA9";  // é
    const TextBlock cut = layout.Layout(word, FontStyle::Regular, 24, 1, 120);
    EXPECT_GE(cut.lines.size(), 3u);
    for (const auto& line : cut.lines) {
        EXPECT_TRUE(ValidUtf8(line.text));
        EXPECT_LE(line.width, 120);
    }
    // No character is dropped where a word is cut, unlike the space at an ordinary break.
    EXPECT_EQ(Joined(cut, ""), word);
}

TEST_F(TextLayoutTest, ShrinksToFitItsBoxOnlyWhenItMust) {
    TextStyle style;
    style.pixelSize = 60;
    style.shrinkToFit = true;
    style.wrap = false;
    const TextBlock fitted = layout.Fit("Daily Challenge", style, {200, 80});
    EXPECT_LT(fitted.pixelSize, 60);
    EXPECT_LE(fitted.size.x, 200);
    // One size up would not have fitted: the largest that fits was chosen.
    EXPECT_GT(layout.Layout("Daily Challenge", style.fontStyle, fitted.pixelSize + 1, 1, 0).size.x, 200);

    // The style's pixelSize is a ceiling, kept as it is when the text already fits.
    EXPECT_EQ(layout.Fit("Go", style, {200, 100}).pixelSize, 60);

    style.wrap = true;
    // With wrapping on, width alone no longer decides: a smaller size must also bring the stacked
    // lines within the height.
    const TextBlock wrapped = layout.Fit("Watch a video to get a second chance", style, {300, 120});
    EXPECT_LE(wrapped.size.x, 300);
    EXPECT_LE(wrapped.size.y, 120);
    EXPECT_GT(wrapped.lines.size(), 1u);
}

TEST_F(TextLayoutTest, MissingFontFilesAreNamed) {
    FontPaths paths;
    paths.regular = "/no/such/dir/Regular.ttf";
    paths.emoji = "/no/such/dir/Emoji.ttf";
    FontLibrary missing(paths);
    // The unary plus turns each lambda into a plain function pointer, giving both the same type so
    // that they can share one list.
    for (auto open :
         {+[](FontLibrary& f) { f.Text(FontStyle::Regular, 20); }, +[](FontLibrary& f) { f.Emoji(); }}) {
        try {
            // Building the library with bad paths is allowed; the error comes when the font is
            // asked for, which is why only this call is in the try block.
            open(missing);
            ADD_FAILURE() << "opened a missing font";
        } catch (const SdlError& e) {
            EXPECT_NE(std::string(e.what()).find("/no/such/dir/"), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(missing.Text(FontStyle::Bold, 20));  // the bold file is still the real one
}

// A font is opened only when first drawn, so the program asks before its first frame which file is missing.
TEST(FontPaths, NameTheFirstMissingFileBeforeAnyIsOpened) {
    EXPECT_EQ(FontPaths{}.Missing(), "");
    EXPECT_EQ(FontPaths::InFolder(FontPaths::kSystemFolder).Missing(), "");
    // With the whole folder absent, the regular font is the one reported.
    EXPECT_EQ(FontPaths::InFolder("/no/such/dir").Missing(), "/no/such/dir/NotoSans-Regular.ttf");
    FontPaths noEmoji;
    noEmoji.emoji = "/no/such/NotoColorEmoji.ttf";
    EXPECT_EQ(noEmoji.Missing(), noEmoji.emoji);
    FontPaths folder;
    folder.bold = FontPaths::kSystemFolder;  // a folder is not a font
    EXPECT_EQ(folder.Missing(), folder.bold);
}

TEST_F(TextLayoutTest, NullTargetMeasuresWithTheFontsOrEstimates) {
    TextStyle style;
    style.pixelSize = 30;
    const std::string text = "Level complete, well done";
    NullTarget withFonts({1080, 1920}, &fonts);
    EXPECT_EQ(withFonts.MeasureText(text, style, 250),
              layout.Layout(text, FontStyle::Regular, 30, 1, 250).size);

    FontPaths paths;
    paths.regular = "/no/such/font.ttf";
    FontLibrary missing(paths);
    // A library is given, but its regular font cannot be opened: measuring must fall back to the
    // estimate and not throw.
    NullTarget estimating({1080, 1920}, &missing);
    const Vec2 line = estimating.MeasureText(text, style, 0);
    EXPECT_EQ(line, NullTarget::EstimateText(text, style, 0));
    // Close to the real thing, so layouts look alike.
    const Vec2 real = layout.Layout(text, FontStyle::Regular, 30, 1, 0).size;
    EXPECT_NEAR(line.x, real.x, real.x * 0.25f);
    EXPECT_NEAR(line.y, real.y, real.y * 0.1f);
    const Vec2 wrapped = estimating.MeasureText(text, style, 150);
    EXPECT_LE(wrapped.x, 150);
    EXPECT_GT(wrapped.y, line.y * 2);
    // Letters, not bytes.
    EXPECT_EQ(NullTarget::EstimateText("\xC3\xA9\xC3\xA9", style, 0).x,
              NullTarget::EstimateText("ee", style, 0).x);
    EXPECT_EQ(NullTarget(Vec2{1, 1}, nullptr).MeasureText("", style, 0), (Vec2{0, 0}));
}

TEST_F(RenderTest, MeasureTextMatchesWhatDrawTextDraws) {
    TextStyle style;
    style.pixelSize = 22;
    // Anchored at the corner, the text starts at the origin, so the last inked pixel can be
    // compared directly with the measured size.
    style.align = TextAlign::UpperLeft;
    const std::string text = "Tiles left: 42";
    const Vec2 measured = renderer.MeasureText(text, style, 0);
    renderer.DrawText(text, style, {0, 0, 200, 100}, Color::White());
    const SDL_Surface& s = screen.Pixels();
    // Finds the right and bottom edges of the ink. The mask ignores alpha, so anything not black
    // counts.
    int maxX = 0, maxY = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if ((PixelRow(s, y)[x] & 0xFFFFFF) != 0) maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    EXPECT_LE(maxX, measured.x);
    // The measured width may include a little space after the last glyph, hence the slack of 6.
    EXPECT_GT(maxX, measured.x - 6);
    EXPECT_LE(maxY, measured.y);
}

// One font a style, sized as each text asks: a size asked for again lays out and draws as it did the first
// time, whatever was asked in between, and as a library that never sized its font otherwise.
TEST_F(TextLayoutTest, AFontResizedBetweenTextsDrawsEachSizeAlike) {
    const std::string text = "Level 12 COMPLETED!";
    auto pixels = [&](TextLayout& with, int size) {
        const SurfacePtr s =
            with.Rasterise(with.Layout(text, FontStyle::Bold, size, 1, 0), TextAlign::MiddleLeft);
        std::vector<Uint32> all;
        // Copies exactly w pixels a row, leaving out any padding at the row's end, so that equal
        // pictures compare equal.
        for (int y = 0; y < s->h; ++y) all.insert(all.end(), PixelRow(*s, y), PixelRow(*s, y) + s->w);
        return std::make_pair(Vec2{static_cast<float>(s->w), static_cast<float>(s->h)}, all);
    };
    const auto first = pixels(layout, 30);
    const auto larger = pixels(layout, 61);
    // 61 is about twice 30; the factor of 1.8 leaves room for rounding in glyph widths.
    EXPECT_GT(larger.first.x, first.first.x * 1.8f);
    EXPECT_EQ(pixels(layout, 30), first);
    FontLibrary fresh;
    TextLayout freshLayout{fresh};
    EXPECT_EQ(pixels(freshLayout, 61), larger);
}
