#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stream;
}

// A player's record as the game framework keeps it: a name, progress values, hint flags and a profile
// file of its own, with room at its end for a subclass's extra data.
class TProfile {
public:
    static constexpr int MAX_HINTS = 100;

    // Writes or reads the extra data at the end of the profile file through the open stream.
    using StreamFunction = std::function<int(platform::Stream& stream)>;

    // Called with every profile that Create makes; none unless set.
    static std::function<void(TProfile& profile)> CreateUserFunction;

    // A new profile: Init with the name, then CreateUserFunction when it is set.
    static std::shared_ptr<TProfile> Create(const std::string& name);

    TProfile() = default;
    virtual ~TProfile() = default;
    TProfile(const TProfile&) = delete;
    TProfile& operator=(const TProfile&) = delete;

    // The name and the starting values: level 1, locked level 2, 3 lives, tips and instructions on, no
    // hint shown. Returns 0.
    virtual int Init(const std::string& name);
    // Every hint counts as not shown. Returns 0.
    virtual int ClearHints();
    // Writes the profile file, SaveUserFunction adding its data at the end; a file that cannot be written
    // is fatal. Returns 0.
    virtual int Save();
    // Reads the profile file and returns 1; a missing file is written from the present values and 0 is
    // returned. A file that ends inside the fixed part is fatal; missing hints stay unshown.
    virtual int Load();
    // Every hint takes the value. Returns 0.
    virtual int HintsSet(int value);
    // Marks the hint (0 .. MAX_HINTS - 1) shown and returns 1 when it was not shown yet, saving when save
    // is not 0; returns 0 and changes nothing when it was.
    virtual int ShowHint(int index, int save);

    std::string Name; // the player's name, the stem of the profile file's name
    int CurrentLevel = 0;
    int LockedLevel = 0;
    int Score = 0;
    int Lives = 0;
    int Kills = 0;
    double TimeTaken = 0.0;
    int Difficulty = 0;
    int TipsFlag = 0;
    int InstructionsFlag = 0;
    std::array<int, MAX_HINTS> HintsShown{};
    StreamFunction SaveUserFunction;
    StreamFunction LoadUserFunction;
};
