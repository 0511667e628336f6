#pragma once

#include "platform/containers.hpp"
#include "resources/game_image.hpp"

#include <memory>
#include <string>

namespace platform {
class Image;
}

// The named pictures of the screens and widgets, filed under their upper-case names and loaded at start-up
// from one folder. Contains and the map's own Find (Map::Find) look a key up without any error.
class TImageBank : public platform::OrderedMap<std::string, TGameImage> {
public:
    using Map = platform::OrderedMap<std::string, TGameImage>;

    // Path becomes the folder with a "/" at its end. Returns 0.
    int SetPath(const std::string& folder);
    // Loads Path + the file (+ Ext when it has no extension of its own) and files it under the upper-cased
    // name, or under the picture's own name when the name is ""; an entry of that key is replaced. A
    // picture that cannot be loaded is fatal. Returns 0.
    int Load(const std::string& file, const std::string& name, int flags, int midHandle);
    int LoadNoMid(const std::string& file, const std::string& name, int flags);
    // The same for a frame strip, always filed under the picture's own name.
    int LoadAnim(const std::string& file, int cellWidth, int cellHeight, int firstCell, int cellCount,
                 int flags, int midHandle);
    // The entry under the upper-cased name. A missing one is fatal while ShowErrors is set, else null.
    std::shared_ptr<TGameImage> Find(const std::string& name) const;
    // The picture of the entry under the upper-cased name; null, without a word, when there is none.
    std::shared_ptr<platform::Image> FindTImage(const std::string& name) const;
    // Makes the textures of every entry now, in key order. Returns 0.
    int Precache() const;
    // Kilobytes of all pictures, and of their textures.
    int CalcRAM() const;
    int CalcVRAM() const;

    std::string Path;
    std::string Ext = ".png";
};

// Files a picture made elsewhere (a resource-pack item) under the upper-cased name in the bank, or in
// `images` when the bank is null. A missing picture is fatal: "Error loading bitmap " + the name. Returns 0.
int AddToImageBank(std::shared_ptr<platform::Image> image, const std::string& name, int midHandle,
                   TImageBank* bank);

// The screens' and widgets' pictures; the program entry creates it.
std::unique_ptr<TImageBank>& images();
