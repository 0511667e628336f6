/*
 * Gathers pack items and loose files into one map in memory and hands out their contents in the
 * form asked for. Loading runs from Reload through LoadPaks and LoadFiles to Enter, where the last
 * item entered under a name wins, so the order of loading decides which one is found. The getters
 * look the name up with the same folding and leave the decoding to the item. What they return for
 * a missing name depends on the kind: null for objects, something empty for text and bytes.
 */
#include "resources/pak_file_manager.hpp"

#include "common/errors.hpp"
#include "pakfile/pakconsts.hpp"
#include "pakfile/pakfile.hpp"
#include "pakfile/pakitem.hpp"
#include "platform/audio_decode.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/pixmap.hpp"
#include "platform/text.hpp"

#include <vector>

namespace {

// Callers join names straight onto the result, so the slash has to be there. A folder that has no
// canonical path is used as given.
std::string WithSlash(const std::string& folder) {
    const std::string canonical = platform::CanonicalPath(folder).value_or(folder);
    return canonical.ends_with('/') ? canonical : canonical + "/";
}

bool EndsWith(const std::string& name, const std::string& ext) {
    // Every string ends in the empty string, so without the first test an empty extension would
    // make every file a pack and leave no loose files.
    return !ext.empty() && name.ends_with(ext);
}

} // namespace

std::unique_ptr<TPakFileManager> TPakFileManager::Create(const std::string& path, const std::string& ext) {
    auto manager = std::make_unique<TPakFileManager>();
    manager->Path = platform::CanonicalPath(path).value_or(path);
    manager->Ext = ext;
    // Path and Ext must be set by now, as Reload works from them.
    manager->Reload();
    return manager;
}

int TPakFileManager::Reload() {
    // Emptying first drops items whose file is gone. Items that callers still hold live on through
    // their shared pointers. Should a file fail to load further on, the map keeps what had been
    // entered up to then.
    Map.clear();
    // Packs go first: Enter overwrites, so the loose files entered after them take precedence.
    LoadPaks(Path, Ext);
    LoadFiles(Path);
    return 0;
}

int TPakFileManager::LoadPaks(const std::string& folder, const std::string& ext) {
    const std::string base = WithSlash(folder);
    const std::optional<std::vector<std::string>> names = platform::ListFolder(base);
    if (!names)
        return 0;
    std::vector<std::shared_ptr<TPakFile>> paks;
    for (const std::string& name : *names) {
        if (!EndsWith(name, ext) || platform::GetFileType(base + name) != platform::FileType::File)
            continue;
        // A pack for which Create gives null is left out and the others still count.
        if (std::shared_ptr<TPakFile> pak = TPakFile::Create(base + name))
            paks.push_back(std::move(pak));
    }
    // When two packs hold the same name, the item of the pack listed later by ListFolder stays.
    for (const std::shared_ptr<TPakFile>& pak : paks)
        for (const std::shared_ptr<TPakItem>& item : pak->Items)
            Enter(item);
    return 0;
}

int TPakFileManager::LoadFiles(const std::string& folder) {
    // A fresh set for each scan; kept between calls, it would make a second scan skip every
    // folder.
    std::set<std::string> visited;
    CollectFiles(WithSlash(folder), "", visited);
    return 0;
}

int TPakFileManager::LoadPakFile(const std::string& path) {
    const std::shared_ptr<TPakFile> pak = TPakFile::Create(path);
    if (!pak)
        return 0;
    // These items also replace loose files of the same name, since they are entered last. The next
    // Reload forgets them unless it finds the pack itself.
    for (const std::shared_ptr<TPakItem>& item : pak->Items)
        Enter(item);
    return 0;
}

void TPakFileManager::CollectFiles(const std::string& folder, const std::string& prefix,
                                   std::set<std::string>& visited) {
    // A symbolic link back up the tree must not send the scan round for ever.
    if (!visited.insert(platform::CanonicalPath(folder).value_or(folder)).second)
        return;
    const std::optional<std::vector<std::string>> names = platform::ListFolder(folder);
    if (!names)
        return;
    for (const std::string& name : *names) {
        // Tested before the type, so a folder whose name ends in the extension is skipped with all
        // it holds. Packs in deeper folders are skipped as well, and LoadPaks does not look there.
        if (IsPackName(name))
            continue;
        const std::string path = folder + name;
        const platform::FileType type = platform::GetFileType(path);
        if (type == platform::FileType::Folder) {
            // The prefix grows along with the path: "a.png" in the folder "gfx" is entered as
            // "gfx/a.png".
            CollectFiles(path + "/", prefix + name + "/", visited);
            continue;
        }
        if (type != platform::FileType::File)
            continue;
        // Unlike a folder that cannot be listed, a listed file that cannot be read ends the whole
        // scan with an exception.
        std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFileBytes(path);
        if (!bytes)
            throw TRunTimeError("Error loading file " + path);
        const std::string itemName = prefix + name;
        Enter(std::make_shared<TPakItem>(itemName, PakItemTypeFor(itemName), std::move(*bytes)));
    }
}

bool TPakFileManager::IsPackName(const std::string& name) const {
    return EndsWith(name, Ext);
}

void TPakFileManager::Enter(const std::shared_ptr<TPakItem>& item) {
    // Only the key is folded; the item keeps its name as written. Names that differ in case alone
    // share one key, and the later replaces the earlier.
    Map[platform::Utf8Lower(item->Name)] = item;
}

std::shared_ptr<TPakItem> TPakFileManager::GetItem(const std::string& name) const {
    const auto found = Map.find(platform::Utf8Lower(name));
    return found == Map.end() ? nullptr : found->second;
}

std::shared_ptr<const TPakItem::Bytes> TPakFileManager::GetBinary(const std::string& name) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    // A missing name gives a new empty block and not null, so a caller that must tell a missing
    // item from an empty one has to ask GetItem.
    return item ? item->GetBinary() : std::make_shared<const TPakItem::Bytes>();
}

std::string TPakFileManager::GetString(const std::string& name) const {
    return GetText(name);
}

std::unique_ptr<platform::MemoryStream> TPakFileManager::GetBank(const std::string& name) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    return item ? item->GetBank() : nullptr;
}

std::unique_ptr<platform::Stream> TPakFileManager::GetStream(const std::string& name) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    return item ? item->GetStream() : nullptr;
}

std::string TPakFileManager::GetText(const std::string& name) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    // A missing item reads the same as one with empty text.
    return item ? item->GetText() : std::string();
}

std::unique_ptr<platform::Pixmap> TPakFileManager::GetPixmap(const std::string& name) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    // This getter, like those below it, gives null for a missing name, and the caller has to test
    // for it.
    return item ? item->GetPixmap() : nullptr;
}

std::shared_ptr<platform::Image> TPakFileManager::GetImage(const std::string& name, const int flags) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    return item ? item->GetImage(flags) : nullptr;
}

std::shared_ptr<platform::Image> TPakFileManager::GetAnimImage(const std::string& name, const int cellWidth,
                                                               const int cellHeight, const int firstCell,
                                                               const int cellCount, const int flags) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    return item ? item->GetAnimImage(cellWidth, cellHeight, firstCell, cellCount, flags) : nullptr;
}

std::shared_ptr<platform::TrueTypeFont> TPakFileManager::GetImageFont(const std::string& name, const int size,
                                                                      const int style) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    return item ? item->GetImageFont(size, style) : nullptr;
}

std::shared_ptr<platform::Sound> TPakFileManager::GetSound(const std::string& name, const int flags) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    return item ? item->GetSound(flags) : nullptr;
}

std::unique_ptr<platform::SoundData> TPakFileManager::GetAudioSample(const std::string& name) const {
    const std::shared_ptr<TPakItem> item = GetItem(name);
    return item ? item->GetAudioSample() : nullptr;
}
