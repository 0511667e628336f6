#pragma once

#include <memory>
#include <string>

class TGame;
class TIniFile;

// The settings file: its keys fed from and into the game's fields, and the markers that tell a clean end
// from a crash after a changed setting.
class TGameSettings {
public:
    // The game holds the fields the keys feed, and is asked for every step its subclasses may replace.
    explicit TGameSettings(TGame& game);
    TGameSettings(const TGameSettings&) = delete;
    TGameSettings& operator=(const TGameSettings&) = delete;

    // Reads the settings file of the writable folder into the fields; a first start finds none, and the
    // shipped template stands in for it.
    int ReadSettingsFile();
    // Registers the settings keys in Ini with the current field values.
    int IniFill();
    // Copies the values of Ini into the fields; unknown keys change nothing.
    int IniExtract();
    // Saves the settings file; with markChanged not 0 also writes the settings-changed marker.
    int IniUpdate(int markChanged);
    // Writes the clean-exit marker.
    int MakeGoodExit() const;
    // After a run that saved a changed setting and then did not end in order, puts the shipped template in
    // place of the settings file, keeping the player's name; deletes both markers.
    int CheckGoodExit() const;

    std::shared_ptr<TIniFile> Ini; // the settings file object
    std::string VersionNumber;     // the version text last read from the settings file
    std::string ProfileName;       // the current player

private:
    TGame& game_;
};
