/*
 * The command line's work: arguments become catalog entries, each entry is rendered and written as
 * a WAV file, and the result becomes an exit code. All names are looked up before the disk is
 * touched, so a misspelt one leaves no folder and no files behind. Problems go to `err_`, the
 * closing summary to `out_`.
 */
#include "tools/sounds/SoundTool.h"

#include "tools/sounds/SoundCatalog.h"
#include "tools/sounds/WavFile.h"

namespace tritile {

int SoundTool::Usage(const std::string& problem) {
    err_ << "tritile-sounds: " << problem << "\nusage: tritile-sounds OUTDIR [NAME...]\nsounds:";
    for (const auto& entry : SoundCatalog::All()) err_ << ' ' << entry.name;
    err_ << '\n';
    return USAGE;
}

int SoundTool::Run(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) return Usage("no output folder");
    std::vector<const SoundCatalog::Entry*> chosen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto* entry = SoundCatalog::Find(args[i]);
        if (!entry) return Usage("no sound named '" + args[i] + "'");
        chosen.push_back(entry);
    }
    if (chosen.empty())
        for (const auto& entry : SoundCatalog::All()) chosen.push_back(&entry);

    const std::filesystem::path folder = args[0];
    std::error_code ec;
    // A folder that already exists also makes this return false, so only `ec` tells a failure.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        err_ << "tritile-sounds: cannot make " << folder.string() << ": " << ec.message() << '\n';
        return FAULTS;
    }
    for (const auto* entry : chosen) {
        // The first failure ends the run; sounds written before it stay in the folder.
        const auto written = WavFile::Write(folder / (std::string(entry->name) + ".wav"), entry->render());
        if (!written) {
            err_ << "tritile-sounds: " << written.error << '\n';
            return FAULTS;
        }
    }
    out_ << "tritile-sounds: " << chosen.size() << " sounds in " << folder.string() << '\n';
    return OK;
}

}  // namespace tritile
