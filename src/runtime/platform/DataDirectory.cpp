/*
 * Picks the directory for saved data from the first source that is set, then proves it can be
 * written before handing it back. A directory that fails the check is reported as an error; the
 * next candidate is not tried. Problems travel as text, with an empty string meaning success.
 */
#include "runtime/platform/DataDirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace tritile {

namespace fs = std::filesystem;

Result<fs::path> ResolveDataDirectory(const std::string& explicitPath, const EnvironmentLookup& env) {
    auto set = [&](const char* name) -> std::string {
        const char* v = env ? env(name) : std::getenv(name);
        // Unset and empty look the same to the caller, so an empty XDG_DATA_HOME falls through to
        // HOME.
        return v ? std::string(v) : std::string();
    };
    fs::path dir;
    if (!explicitPath.empty()) {
        dir = explicitPath;
    } else if (auto xdg = set("XDG_DATA_HOME"); !xdg.empty()) {
        dir = fs::path(xdg) / "tritile";
    } else if (auto home = set("HOME"); !home.empty()) {
        dir = fs::path(home) / ".local" / "share" / "tritile";
    } else {
        return Result<fs::path>::Fail("no data directory: neither --data-dir, XDG_DATA_HOME nor HOME is set");
    }
    if (auto problem = PrepareWritableDirectory(dir); !problem.empty())
        return Result<fs::path>::Fail(problem);
    return Result<fs::path>::Ok(dir);
}

std::string PrepareWritableDirectory(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "cannot create the data directory " + dir.string() + ": " + ec.message();
    if (!fs::is_directory(dir, ec)) return "the data directory " + dir.string() + " is not a directory";
    // Permission bits do not tell the whole story (read-only mounts, root), so try an actual write.
    const fs::path probe = dir / (".write-probe-" + std::to_string(::getpid()));
    bool writable = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush pushes the byte out of the stream's buffer, so a failing write shows up here.
        writable = out && (out << 'x') && out.flush();
    }
    // The inner block has closed the stream by now; the result of the removal does not affect the
    // answer.
    fs::remove(probe, ec);
    if (!writable) return "cannot write in the data directory " + dir.string();
    return {};
}

}  // namespace tritile
