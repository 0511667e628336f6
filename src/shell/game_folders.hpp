#pragma once

#include <string>

// Where the game's data lie and where it writes; every path ends in "/".
class TGameFolders {
public:
    // The data paths below DataPrefix, which becomes the given executable folder when DataInAppBundle is 1;
    // an empty or relative one is then fatal.
    int SetDefaultPathsFor(const std::string& executableFolder);
    // Chooses the writable folder SubPath against the given shared and per-user base folders, puts the
    // profiles folder inside it and points the error log at it. No usable folder is fatal.
    int SetSubPathIn(const std::string& subPath, int perUser, const std::string& sharedBase,
                     const std::string& perUserBase);
    int ApplySubPath();
    // Each stores the path with a trailing "/" (unless it ends in "/" or "\" already).
    int SetImagePath(const std::string& path);
    int SetSoundPath(const std::string& path);
    int SetMusicPath(const std::string& path);
    int SetSpeechPath(const std::string& path);
    int SetMenuPath(const std::string& path);
    int SetProfilePath(const std::string& path);
    int SetTextPath(const std::string& path);
    int SetLevelsPath(const std::string& path);

    int DataInAppBundle = 0; // the read-only data lie in the application's resource folder
    int UseCorrectPath = 1;  // settings, markers and profiles lie in the writable data folder
    std::string SubPath = "Duskfield/My Game/"; // the writable data folder
    std::string DataPrefix;                     // the application's resource folder
    std::string ImagePath;
    std::string SoundPath;
    std::string MusicPath;
    std::string SpeechPath;
    std::string MenuPath;
    std::string ProfilePath;
    std::string TextPath;
    std::string LevelsPath;
};
