#include <gtest/gtest.h>

#include "display/RatioResolution.h"

using namespace tritile;

// Every screen the game is pictured at falls in its class, in portrait and landscape alike; a ratio on a
// class's bound (both are excluded) or between two classes falls in none.
TEST(RatioResolution, SortsEachScreenIntoItsClass) {
    struct Case {
        Vec2 screen;
        std::string_view name;
    };
    for (const Case& c :
         {Case{{720, 1280}, "Mobile Normal"}, Case{{1080, 1920}, "Mobile Normal"},
          Case{{1920, 1080}, "Mobile Normal"}, Case{{1080, 2340}, "Mobile Ratio Large 2"},
          Case{{1179, 2556}, "Mobile Ratio Large 2"}, Case{{1536, 2048}, "Tablet"},
          Case{{1620, 2160}, "Tablet"}, Case{{2048, 1536}, "Tablet"}, Case{{1000, 1000}, "Window"},
          Case{{1200, 1920}, ""}, Case{{1000, 1300}, ""}, Case{{1000, 1900}, ""}, Case{{1000, 2500}, ""}}) {
        const float ratio = RatioResolution::GetResolution(c.screen);
        EXPECT_EQ(RatioResolution::ClassName(ratio), c.name) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(RatioResolution::ClassOf(ratio).has_value(), !c.name.empty());
    }
    EXPECT_FLOAT_EQ(RatioResolution::GetResolution(Vec2{1080, 2340}),
                    RatioResolution::GetResolution(Vec2{2340, 1080}));
    EXPECT_EQ(RatioResolution::GetResolution(Vec2{0, 0}), 1.f);  // a window shrunk to nothing
}
