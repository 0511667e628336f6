#pragma once

#include <string>

// The running game's data folders, each ending in "/".
class THostFolders {
public:
    virtual ~THostFolders() = default;

    // The application's resource folder, the pictures, the menu buttons' pictures, the sound effects, the
    // texts and the writable folder.
    virtual std::string DataFolder() const = 0;
    virtual std::string ImageFolder() const = 0;
    virtual std::string MenuFolder() const = 0;
    virtual std::string SoundFolder() const = 0;
    virtual std::string TextFolder() const = 0;
    virtual std::string WritableFolder() const = 0;
    // The players' folder inside the writable folder; every player's files lie there.
    virtual std::string ProfileFolder() const = 0;
};

// The running game's folders; null before start-up makes the game object.
THostFolders* HostFolders();
