#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/FrameLoop.h"
#include "app/ProgramServices.h"
#include "app/RunScene.h"
#include "app/SaveCommand.h"
#include "runtime/platform/HeapPolicy.h"
#include "runtime/render/SdlError.h"

namespace fs = std::filesystem;

namespace tritile {

std::string ResolveAssetsDir(const std::string& given, const std::string& executable) {
    if (!given.empty()) return given;
    if (executable.empty()) return TRITILE_SOURCE_ASSETS;
    // Beside the program, or where an install put it (bin/ and share/tritile/ under one prefix, wherever that
    // prefix was moved); else the source tree's, for a program run from its build.
    const fs::path folder = fs::path(executable).parent_path();
    for (const fs::path& candidate :
         {folder / "assets", folder.parent_path() / "share" / "tritile" / "assets"}) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate.string();
    }
    return TRITILE_SOURCE_ASSETS;
}

int GameApp::Main(int argc, char** argv) {
    ReturnLargeBlocksWhenFreed();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = CommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tritile: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("tritile %s\n", TRITILE_VERSION);
        return 0;
    }
    // The program's own path, not argv[0], which is a bare name when it was found on the PATH.
    std::string executable = argc > 0 ? argv[0] : "";
    if (char* base = SDL_GetBasePath()) {
        executable = (fs::path(base) / "tritile").string();
        SDL_free(base);
    }
    options->assetsDir = ResolveAssetsDir(options->assetsDir, executable);
    if (!options->exportSave.empty() || !options->importSave.empty()) return RunSaveCommand(*options);
    return Run(*options);
}

int GameApp::Run(const CommandLine& options) {
    ProgramServices services;
    if (auto status = services.Open(options)) return *status;
    RunScene run;  // after the services: it goes first
    if (auto status = run.Build(services)) return *status;
    try {
        return FrameLoop(services, run).Run();
    } catch (const SdlError& e) {
        std::fprintf(stderr, "tritile: %s\n", e.what());
        return 1;
    }
}

}  // namespace tritile
