/*
 * Turns the names the game uses into paths on disk and opens files by them. ccLoadFile takes the
 * stream prefixes off a name, has vlLowerCaseDataPath fix its capitals against the resource
 * folder, puts the prefixes back and opens the result. The rest derives the application's path and
 * decides who may use a written file, a decision that ccShareFileOSX then applies as a file mode.
 * The resource folder comes from HostFolders on every call, so results can change once a game
 * object is set.
 */
#include "common/file_helpers.hpp"

#include "common/errors.hpp"
#include "common/host_folders.hpp"
#include "platform/file_stream.hpp"
#include "platform/files.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"

#include <cerrno> // program_invocation_short_name
#include <string_view>

namespace {

std::string ResourceFolder() {
    const THostFolders* const host = HostFolders();
    const std::string prefix = host ? host->DataFolder() : std::string();
    // An empty folder stays empty: ccAddSlash would make it "/", and every absolute path would
    // then count as lying below the resource folder.
    return prefix.empty() ? std::string() : ccAddSlash(prefix);
}

// The stream prefixes in front of a name, and the path after them.
struct PrefixedName {
    std::string prefixes;
    std::string path;
};

// The stream prefix that the name starts with; empty when none.
std::string_view LeadingPrefix(const std::string_view name) {
    for (const std::string_view prefix : {platform::kLittleEndianPrefix, platform::kUtf8Prefix}) {
        if (name.starts_with(prefix)) {
            return prefix;
        }
    }
    return {};
}

// Cuts known prefixes off the front until none is left, keeping their order:
// "littleendian::utf8::Images/A.txt" gives "littleendian::utf8::" and "Images/A.txt".
PrefixedName SplitPrefixes(std::string_view name) {
    PrefixedName split;
    for (std::string_view prefix = LeadingPrefix(name); !prefix.empty(); prefix = LeadingPrefix(name)) {
        split.prefixes += prefix;
        name.remove_prefix(prefix.size());
    }
    split.path = std::string(name);
    return split;
}

// Counts ".." only as a whole step between slashes, so "a..b/c" passes while "a/../b" does not.
bool HasParentStep(const std::string& path) {
    return path == ".." || path.starts_with("../") || path.ends_with("/..") ||
           path.find("/../") != std::string::npos;
}

} // namespace

int ccFileExists(const std::string& path) {
    return platform::FileExists(path) ? 1 : 0;
}

std::string vlLowerCaseDataPath(const std::string& path) {
    const std::string resources = ResourceFolder();
    if (!resources.empty() && path.starts_with(resources)) {
        // With "/Games/Foo/" as the resource folder, "/Games/Foo/Images/Ball.PNG" becomes
        // "/Games/Foo/images/ball.png". The match itself heeds capitals.
        return resources + platform::AsciiLower(std::string_view(path).substr(resources.size()));
    }
    return path.starts_with('/') ? path : platform::AsciiLower(path);
}

std::unique_ptr<platform::Stream> ccLoadFile(const std::string& path) {
    // The prefixes must come off first: "utf8::/tmp/A" does not start with "/", so it would be
    // taken for a relative path and lower-cased whole.
    const PrefixedName name = SplitPrefixes(path);
    std::unique_ptr<platform::Stream> stream =
        platform::FileStream::Open(name.prefixes + vlLowerCaseDataPath(name.path), platform::OpenMode::Read);
    if (!stream) {
        ccRunTimeError("Error loading file " + path, 1);
        ccEndProgram();
    }
    return stream;
}

std::string ccAppFileNonDebug() {
    const std::string folder = platform::ExecutableFolder();
    const std::string name = program_invocation_short_name;
    return ccAppFileNonDebug(folder.empty() ? name : folder + "/" + name);
}

std::string ccAppFileNonDebug(const std::string& executablePath) {
    std::string bundle = executablePath.substr(0, executablePath.find(".app"));
    if (bundle.ends_with("debug")) {
        // Six characters are "debug" and the one before it: "/Games/Foo debug.app/x" is cut to
        // "/Games/Foo debug", then to "/Games/Foo". A bare "debug" has only five and becomes
        // empty.
        bundle.resize(bundle.size() >= 6 ? bundle.size() - 6 : 0);
    }
    return bundle + ".app";
}

std::string ccAddSlash(const std::string& path) {
    if (path.ends_with('/') || path.ends_with('\\')) {
        return path;
    }
    return path + "/";
}

platform::FileSharing vlFileSharingFor(const std::string& path) {
    return vlFileSharingFor(path, platform::SharedDataFolder());
}

platform::FileSharing vlFileSharingFor(const std::string& path, const std::string& sharedFolder) {
    // A ".." could lead out of the shared folder to a file that must not be opened up to everyone.
    if (sharedFolder.empty() || HasParentStep(path)) {
        return platform::FileSharing::PerUser;
    }
    // The shared folder itself belongs to the system, never to the game.
    const std::string folder = ccAddSlash(sharedFolder);
    // The slash on the folder keeps a neighbour out: "/SharedOld/a" does not start with
    // "/Shared/".
    const bool below = path.size() > folder.size() && path.starts_with(folder);
    return below ? platform::FileSharing::Shared : platform::FileSharing::PerUser;
}

int ccShareFileOSX(const std::string& path) {
    if (vlFileSharingFor(path) != platform::FileSharing::Shared) {
        return 0;
    }
    const platform::FileType type = platform::GetFileType(path);
    if (type != platform::FileType::None) {
        platform::SetFileMode(path, type == platform::FileType::Folder ? 0777 : 0666);
    }
    return 0;
}

std::string vlUseUtf8() {
    return std::string(platform::kUtf8Prefix);
}
