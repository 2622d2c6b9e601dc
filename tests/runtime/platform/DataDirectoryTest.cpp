/*
 * Checks how the save directory is chosen and prepared. Candidates are tried in a fixed order,
 * with the environment passed in as a function so that the real one does not matter, and the
 * outcome is either a usable path or an error text.
 */
#include <gtest/gtest.h>

#include <map>

#include "TempDir.h"
#include "runtime/platform/DataDirectory.h"

using namespace tritile;
using namespace tritile::test;
namespace fs = std::filesystem;

TEST(DataDirectory, PrefersTheExplicitPathThenXdgThenHome) {
    TempDir base;
    const std::string xdg = (base / "xdg").string(), home = (base / "home").string();
    struct Case {
        std::string explicitPath;
        std::map<std::string, std::string> env;
        // An explicit path is used as given, while the environment's directories get a tritile
        // folder below them. An empty XDG_DATA_HOME counts as unset and falls through to HOME.
        fs::path expected;
    } cases[] = {
        {(base / "given").string(), {{"XDG_DATA_HOME", xdg}, {"HOME", home}}, base / "given"},
        {"", {{"XDG_DATA_HOME", xdg}, {"HOME", home}}, base / "xdg/tritile"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", home}}, base / "home/.local/share/tritile"},
        {"", {{"HOME", home}}, base / "home/.local/share/tritile"},
    };
    for (const auto& c : cases) {
        // Like getenv, gives null for an unset name. The returned pointer stays valid because it
        // points into the case's own map.
        auto env = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        auto resolved = ResolveDataDirectory(c.explicitPath, env);
        ASSERT_TRUE(resolved) << resolved.error;
        EXPECT_EQ(resolved.value, c.expected);
        // Nothing made these directories beforehand, so resolving must have created them, parents
        // included.
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
    }
}

TEST(DataDirectory, ReportsADirectoryItCannotCreateOrWrite) {
    TempDir base;
    base.Write("file", "x");
    // A folder cannot be made below a regular file, nor can the file itself serve as one.
    const std::string cases[] = {(base / "file/tritile").string(), (base / "file").string(), "/proc"};
    for (const auto& path : cases) {
        auto resolved = ResolveDataDirectory(path);
        EXPECT_FALSE(resolved) << path;
        EXPECT_NE(resolved.error.find(path), std::string::npos) << resolved.error;
    }
    // No path and no variables leave nothing to choose, which is an error and not a fallback.
    auto nowhere = ResolveDataDirectory("", [](const char*) -> const char* { return nullptr; });
    EXPECT_FALSE(nowhere);
}
