#pragma once

#include "pakfile/pakitem.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform {
class Image;
class MemoryStream;
class Pixmap;
class Sound;
class Stream;
class TrueTypeFont;
struct SoundData;
} // namespace platform

// The resource name space: the items of every pack directly in the resource folder, overlaid by the loose
// files anywhere below it, found by name in any case. Everything is read into memory once; item names are
// only keys, never paths to write to.
class TPakFileManager {
public:
    // A manager over the folder, already filled.
    static std::unique_ptr<TPakFileManager> Create(const std::string& path, const std::string& ext);

    // Empties the map, then enters the packs and the loose files of Path anew.
    int Reload();
    // Every file directly in the folder whose name ends in the extension (case kept) is read as a pack;
    // all are read before any item is entered, so a damaged pack leaves no pack item behind. A folder that
    // cannot be listed adds nothing. Here and in LoadFiles only regular files count (after links): a pipe
    // or a device is passed over.
    int LoadPaks(const std::string& folder, const std::string& ext);
    // Every file below the folder, except names ending in Ext, under its path relative to the folder with
    // "/" between folder names; a loose file replaces a pack item of the same name.
    int LoadFiles(const std::string& folder);
    // One pack's items; a pack that cannot be opened enters nothing.
    int LoadPakFile(const std::string& path);

    // Null when the name space holds no such item.
    std::shared_ptr<TPakItem> GetItem(const std::string& name) const;
    // An empty block for a missing name.
    std::shared_ptr<const TPakItem::Bytes> GetBinary(const std::string& name) const;
    // The decoded text, as GetText; "" for a missing name.
    std::string GetString(const std::string& name) const;
    std::unique_ptr<platform::MemoryStream> GetBank(const std::string& name) const;
    std::unique_ptr<platform::Stream> GetStream(const std::string& name) const;
    std::string GetText(const std::string& name) const;
    std::unique_ptr<platform::Pixmap> GetPixmap(const std::string& name) const;
    std::shared_ptr<platform::Image> GetImage(const std::string& name, int flags) const;
    std::shared_ptr<platform::Image> GetAnimImage(const std::string& name, int cellWidth, int cellHeight,
                                                  int firstCell, int cellCount, int flags) const;
    std::shared_ptr<platform::TrueTypeFont> GetImageFont(const std::string& name, int size, int style) const;
    std::shared_ptr<platform::Sound> GetSound(const std::string& name, int flags) const;
    std::unique_ptr<platform::SoundData> GetAudioSample(const std::string& name) const;

    std::string Path;                                     // absolute and canonical
    std::string Ext;                                      // with its dot: ".pak"
    std::map<std::string, std::shared_ptr<TPakItem>> Map; // keyed by the name in small letters (Utf8Lower)

private:
    void Enter(const std::shared_ptr<TPakItem>& item);
    void CollectFiles(const std::string& folder, const std::string& prefix, std::set<std::string>& visited);
    bool IsPackName(const std::string& name) const;
};

// The game's one name space over "data/resources/", made at start-up.
std::unique_ptr<TPakFileManager>& pakManager();
