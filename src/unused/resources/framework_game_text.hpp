#pragma once

#include "resources/game_text.hpp"

#include <memory>
#include <string>

// The framework's text table: the same file format and look-ups as the game's own table, always read from
// the text folder. The game itself reads its texts through VLGameText.
class TGameText {
public:
    using Lines = VLGameText::Lines;

    // A new table read with Read.
    static std::shared_ptr<TGameText> Create(const std::string& fileName);

    // Empties the table and reads HostFolders()->TextFolder() + the name; a file that cannot be read or a
    // block that does not start with the "[TEXT]" header is fatal. Returns 0.
    int Read(const std::string& fileName);
    Lines Find(const std::string& key) const;
    std::string FindString(const std::string& key) const;

private:
    VLGameText table_;
};
