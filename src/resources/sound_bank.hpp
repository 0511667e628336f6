#pragma once

#include "gfx/game_sound.hpp"
#include "platform/containers.hpp"

#include <memory>
#include <string>

// Named sounds filed under their upper-case names and loaded at start-up from one folder: the sound
// effects and the music tracks. Contains and the map's own Find (Map::Find) look a key up without any error.
class TSoundBank : public platform::OrderedMap<std::string, TGameSound> {
public:
    using Map = platform::OrderedMap<std::string, TGameSound>;

    // Path becomes the folder with a "/" at its end. Returns 0.
    int SetPath(const std::string& folder);
    // Loads Path + the file (+ Ext when it has no extension of its own) with the flags, gives it the pitch
    // and volume, and files it under the upper-cased name, or under the sound's own name when the name is
    // ""; an entry of that key is replaced. A sound that cannot be loaded is fatal. Returns 0.
    int Load(const std::string& file, float pitch, float volume, const std::string& name, int flags);
    // The entry under the upper-cased name. A missing one is fatal while ShowErrors is set, else null.
    std::shared_ptr<TGameSound> Find(const std::string& name) const;

    std::string Path;
    std::string Ext = ".wav";
};

// The sound effects and the music tracks; the program entry creates both.
std::unique_ptr<TSoundBank>& sounds();
std::unique_ptr<TSoundBank>& music();
