/*
 * Runs the sound tool in process and checks its exit status, its messages and the files it leaves
 * behind. The fixture gives the tests a temporary folder of their own and hands the tool two
 * string streams in place of the console, so a test can read both kinds of output after a run.
 */
#include "tools/sounds/SoundTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/sounds/WavFile.h"

namespace tritile::test {
namespace {

class SoundToolTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X's in place, so the pattern has to be a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "tritile-sounds-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    int Run(std::vector<std::string> args) {
        // Text from an earlier run would otherwise satisfy a later search when a test runs the
        // tool more than once.
        out_.str("");
        err_.str("");
        return SoundTool(out_, err_).Run(args);
    }

    std::filesystem::path folder_;
    std::ostringstream out_, err_;
};

TEST_F(SoundToolTest, WritesTheNamedSoundsIntoANewFolder) {
    const auto into = folder_ / "Sounds";
    ASSERT_EQ(Run({into.string(), "Button", "star_2"}), SoundTool::OK) << err_.str();
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(into))
        files.push_back(f.path().filename().string());
    // A directory iterator promises no order. Sorted by bytes, the capital B comes before the
    // small s.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Button.wav", "star_2.wav"}));  // no half-written leftovers
    EXPECT_TRUE(WavFile::Read(into / "star_2.wav"));
    EXPECT_NE(out_.str().find("2 sounds"), std::string::npos);
}

TEST_F(SoundToolTest, RefusesBadCommandLines) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{}, SoundTool::USAGE, "no output folder"},
        {{""}, SoundTool::USAGE, "no output folder"},
        {{"tritile-never-made", "Button", "bell"}, SoundTool::USAGE, "no sound named 'bell'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.status);
        EXPECT_NE(err_.str().find(c.says), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find("tile_completed"), std::string::npos) << "lists what it can make";
    }
    // The unknown name must be caught before the folder is made, even though a good name stands
    // ahead of it.
    EXPECT_FALSE(std::filesystem::exists("tritile-never-made"));
}

TEST_F(SoundToolTest, ReportsAFolderItCannotMake) {
    std::ofstream(folder_ / "file") << "in the way";
    EXPECT_EQ(Run({(folder_ / "file" / "Sounds").string(), "Button"}), SoundTool::FAULTS);
    EXPECT_NE(err_.str().find("cannot make"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace tritile::test
