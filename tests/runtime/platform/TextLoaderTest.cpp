/*
 * Holds two TextLoader implementations to one contract: a parameterised suite runs the same tests
 * on a loader that reads asset files and on one filled in memory. Both are fed from one table of
 * texts, so they must give the same answers. Texts are addressed by their path without an
 * extension, and loading a folder yields only the texts directly in it. Two further tests cover
 * what only real files can show, such as competing extensions, exact bytes and symbolic links.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TempDir.h"
#include "runtime/platform/AssetTextLoader.h"
#include "runtime/platform/MemoryTextLoader.h"

using namespace tritile;
using namespace tritile::test;
namespace fs = std::filesystem;

namespace {

// The same texts behind either loader; a secret lies beside the assets, where no path may reach it.
struct LoaderUnderTest {
    // Declared before loader, so the directory outlives the loader that reads from it.
    TempDir dir;
    std::unique_ptr<TextLoader> loader;
};

using LoaderFactory = std::function<void(LoaderUnderTest&)>;

// The names 1, 2 and 10 tell sorting by string from sorting by number, and Old/3 shows whether a
// folder load descends.
const std::pair<const char*, const char*> kTexts[] = {
    {"DataFile/Normal/1", "one"},   {"DataFile/Normal/2", "two"},       {"DataFile/Normal/10", "ten"},
    {"DataFile/Normal/Old/3", "x"}, {"Language/Language", "{\"a\":1}"}, {"DataFile/Daily/1", "daily"},
};

void MakeAssets(LoaderUnderTest& s) {
    for (const auto& [path, text] : kTexts) {
        // Both extensions occur on disk: Language/Language.json, but DataFile/Normal/1.txt.
        const std::string ext = std::string(path).starts_with("Language") ? ".json" : ".txt";
        s.dir.Write(std::string("assets/") + path + ext, text);
    }
    // These files really exist where ../secret and ../Language/secret would lead, so an empty
    // answer means the path was refused and not that nothing was there.
    s.dir.Write("secret.txt", "secret");
    s.dir.Write("Language/secret.txt", "secret");
}

class TextLoaderContract : public testing::TestWithParam<LoaderFactory> {
  protected:
    // The factory runs for each test, so no test sees another's files or loader.
    void SetUp() override { GetParam()(s_); }
    TextLoader& loader() { return *s_.loader; }
    LoaderUnderTest s_;
};

}  // namespace

TEST_P(TextLoaderContract, LoadsAFolderSortedByNameAsAString) {
    const std::vector<NamedText> expected = {{"1", "one"}, {"10", "ten"}, {"2", "two"}};
    EXPECT_EQ(loader().LoadFolder("DataFile/Normal"), expected);  // not the texts of Old/ below it
    EXPECT_EQ(loader().LoadFolder("DataFile/Daily"), (std::vector<NamedText>{{"1", "daily"}}));
    EXPECT_TRUE(loader().LoadFolder("DataFile/Missing").empty());
}

TEST_P(TextLoaderContract, LoadsOneTextByItsPathWithoutExtension) {
    EXPECT_EQ(loader().Load("Language/Language"), "{\"a\":1}");
    EXPECT_EQ(loader().Load("DataFile/Normal/10"), "ten");
    EXPECT_EQ(loader().Load("DataFile/Normal/Old/3"), "x");
    EXPECT_EQ(loader().Load("DataFile/Normal/4"), std::nullopt);
    EXPECT_EQ(loader().Load("DataFile/Normal"), std::nullopt);  // a folder is not a text
}

TEST_P(TextLoaderContract, RejectsPathsThatLeaveTheAssets) {
    // Not all of these lead outside. DataFile//Normal/1 would reach a real text on most file
    // systems, yet it is refused as well: a path must be in plain form.
    const char* paths[] = {"../secret",  "DataFile/../../secret", "../Language/secret",  "/etc/hostname",
                           "..",         "DataFile//Normal/1",    "DataFile\\Normal\\1", "",
                           "DataFile/./"};
    for (const char* path : paths) {
        EXPECT_EQ(loader().Load(path), std::nullopt) << path;
        // The empty path is checked with Load only; this test sets no rule for LoadFolder with it.
        if (*path) {
            EXPECT_TRUE(loader().LoadFolder(path).empty()) << path;
        }
    }
    EXPECT_TRUE(loader().LoadFolder("..").empty());
    EXPECT_TRUE(loader().LoadFolder("/").empty());
}

INSTANTIATE_TEST_SUITE_P(Loaders, TextLoaderContract,
                         testing::Values(LoaderFactory([](LoaderUnderTest& s) {
                                             MakeAssets(s);
                                             s.loader = std::make_unique<AssetTextLoader>(s.dir / "assets");
                                         }),
                                         LoaderFactory([](LoaderUnderTest& s) {
                                             auto memory = std::make_unique<MemoryTextLoader>();
                                             for (const auto& [path, text] : kTexts) memory->Add(path, text);
                                             s.loader = std::move(memory);
                                         })),
                         [](const testing::TestParamInfo<LoaderFactory>& info) {
                             // The names go by position, so they must follow the order of the
                             // factories above.
                             return info.index == 0 ? std::string("Assets") : std::string("Memory");
                         });

TEST(AssetTextLoader, ReadsOnlyTextFilesAndPrefersJson) {
    TempDir dir;
    dir.Write("assets/Levels/1.txt", "txt");
    dir.Write("assets/Levels/1.json", "json");
    dir.Write("assets/Levels/2.png", "\x89PNG");
    dir.Write("assets/Levels/3.TXT.bak", "old");
    dir.Write("assets/Levels/4.txt/inner.txt", "a folder named like a text");
    dir.Write("assets/Levels/5.txt", "\xEF\xBB\xBFline\r\nnext");  // kept byte for byte
    AssetTextLoader loader(dir / "assets/");                       // a trailing slash is fine

    // Name 1 appears once, with the JSON text. The image and the .bak file are left out by their
    // extensions, and 4.txt because it is a folder.
    const std::vector<NamedText> expected = {{"1", "json"}, {"5", "\xEF\xBB\xBFline\r\nnext"}};
    EXPECT_EQ(loader.LoadFolder("Levels"), expected);
    EXPECT_EQ(loader.Load("Levels/1"), "json");
    EXPECT_EQ(loader.Load("Levels/2"), std::nullopt);
    EXPECT_EQ(loader.Load("Levels/4"), std::nullopt);
}

TEST(AssetTextLoader, DoesNotFollowLinksOutOfTheAssets) {
    TempDir dir;
    dir.Write("outside/secret.txt", "secret");
    dir.Write("assets/Levels/1.txt", "one");
    dir.Write("assets/Real/2.txt", "two");
    // One link to a file and one to a directory lead out of the assets; Alias below stays within
    // them. What counts is where a link ends, not that it is a link.
    fs::create_symlink(dir / "outside/secret.txt", dir / "assets/Levels/leak.txt");
    fs::create_directory_symlink(dir / "outside", dir / "assets/Outside");
    fs::create_directory_symlink(dir / "assets/Real", dir / "assets/Alias");
    AssetTextLoader loader(dir / "assets");

    // The link is left out quietly, and the ordinary text beside it still loads.
    EXPECT_EQ(loader.LoadFolder("Levels"), (std::vector<NamedText>{{"1", "one"}}));
    EXPECT_EQ(loader.Load("Levels/leak"), std::nullopt);
    EXPECT_EQ(loader.Load("Outside/secret"), std::nullopt);
    EXPECT_TRUE(loader.LoadFolder("Outside").empty());
    EXPECT_EQ(loader.Load("Alias/2"), "two");  // links within the assets are fine
}
