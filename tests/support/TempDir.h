/*
 * Ties a directory's life to an object: the constructor has mkdtemp create it, the destructor
 * deletes it, and the methods between resolve, write and read files by paths relative to it.
 */
#pragma once
// A fresh directory for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tritile::test {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tritile-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string, and path_ is taken
        // only once that holds the real name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    // With a copy, the first destructor to run would delete the directory under the other object.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // With an error code remove_all reports a failed deletion there instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void Write(const std::string& relative, const std::string& bytes) const {
        const auto file = path_ / relative;
        // An ofstream creates no folders, so a nested name such as "a/b.txt" needs its parent made
        // first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& relative) const { return ReadFile(path_ / relative); }
    // A file that cannot be opened reads as "", the same as an empty one.
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path path_;
};

}  // namespace tritile::test
