#pragma once

#include "common/errors.hpp"
#include "common/resources_path.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

// Thrown by the exit hook, so that a refused input ends only the one run, not the fuzzer.
struct FatalError {};

// One game object whose folders all lie in a private temporary folder, and fatal errors that throw in
// place of showing an alert and ending the process. Made once per process.
class Sandbox {
public:
    static Sandbox& Get() {
        static Sandbox sandbox;
        return sandbox;
    }

    const std::string& Root() const { return root_; }

    // Writes the bytes to the file below the root (for the readers that take a path).
    void Write(const std::string& relative, const std::uint8_t* data, const std::size_t size) const {
        std::ofstream out(root_ + relative, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    Sandbox() {
        const std::filesystem::path base =
            std::filesystem::temp_directory_path() / ("glassfall-fuzz-" + std::to_string(::getpid()));
        for (const char* sub : {"data/graphics", "data/sound", "data/music", "data/text", "data/resources"}) {
            std::filesystem::create_directories(base / sub);
        }
        root_ = base.string() + "/";
        SetPlainGame();
        Game->Folders.DataPrefix = root_;
        Game->Folders.SetDefaultPathsFor(root_);
        ResourcesPath() = root_ + "data/resources/";
        errorState().ccErrorPath = "";
        errorState().ccGraphicalErrors = 0;
        errorState().ccShowAlertHook = [](const std::string&) {};
        errorState().ccErrorBoxHook = [](const std::string&) {};
        errorState().ccExitHook = [](int) { throw FatalError{}; };
    }
    ~Sandbox() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string root_;
};

// Runs one reading: a refusal the game reports (a fatal error, or a runtime error its callers catch) is a
// normal outcome; anything else, such as an index out of range, escapes and counts as a finding.
template <typename Read> void Refusable(const Read& read) {
    try {
        read();
    } catch (const FatalError&) {
    } catch (const std::runtime_error&) {
    }
}

inline std::string_view Text(const std::uint8_t* data, const std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
