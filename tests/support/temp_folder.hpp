/*
 * Gives a test its own folder on disk and moves whole files in and out of it as raw bytes, with
 * names taken relative to that folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with all it holds when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glassfall-test-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in place, so pattern then holds the real
        // path.
        root_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code form reports failure without throwing, as a destructor must not.
        std::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Root() const { return root_; }
    std::string Path(std::string_view name) const { return root_ + "/" + std::string(name); }

    void Write(std::string_view name, std::string_view bytes) const {
        // The temporary stream closes at the end of this statement, so the file can be read
        // straight after.
        std::ofstream(Path(name), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string root_;
};
