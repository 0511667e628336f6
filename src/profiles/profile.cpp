/*
 * Keeps a player's record in memory and in a binary file without field names, where only the order
 * gives a value its meaning. Save writes five offset ints, the time as two ints, three plain ints,
 * the hint flags and then whatever SaveUserFunction adds; Load reads them back in the same order.
 * A change to one therefore needs the same change in the other.
 */
#include "profiles/profile.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/host_folders.hpp"
#include "platform/memory_stream.hpp"
#include "profiles/player_files.hpp"

#include <bit>
#include <cstdint>

std::function<void(TProfile& profile)> TProfile::CreateUserFunction;

namespace {

// The progress values are stored offset, so a glance at the file does not show them.
constexpr std::array<std::uint32_t, 5> kAddends = {0x2F1B6A03u, 0x0B5E7C91u, 0x5A3D2E17u, 0x13C7F4A9u,
                                                   0x6E29B385u};

// The position in this list pairs a value with its addend, for saving and loading alike; another
// order would make existing files load wrong values.
std::array<int*, 5> OffsetValues(TProfile& profile) {
    return {&profile.CurrentLevel, &profile.LockedLevel, &profile.Score, &profile.Lives, &profile.Kills};
}

std::string ProfileFilePath(const TProfile& profile) {
    return HostFolders()->ProfileFolder() + profile.Name + ".dat";
}

void WriteDouble(platform::Stream& stream, const double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // The low half goes first: 1.0 has the bits 0x3FF0000000000000 and is written as 0, then
    // 0x3FF00000.
    stream.WriteInt(static_cast<std::int32_t>(bits & 0xFFFFFFFFu));
    stream.WriteInt(static_cast<std::int32_t>(bits >> 32));
}

double ReadDouble(platform::Stream& stream) {
    // Taken as unsigned before the halves are joined; a negative int widened directly would fill
    // the high half with ones.
    const auto low = static_cast<std::uint32_t>(stream.ReadInt());
    const auto high = static_cast<std::uint32_t>(stream.ReadInt());
    return std::bit_cast<double>((std::uint64_t(high) << 32) | low);
}

} // namespace

std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
    auto profile = std::make_shared<TProfile>();
    profile->Init(name);
    // Runs after Init, so what the function sets is not overwritten by the starting values.
    if (CreateUserFunction) {
        CreateUserFunction(*profile);
    }
    return profile;
}

int TProfile::Init(const std::string& name) {
    Name = name;
    CurrentLevel = 1;
    LockedLevel = 2;
    Score = 0;
    Lives = 3;
    Kills = 0;
    TimeTaken = 0.0;
    Difficulty = 0;
    TipsFlag = 1;
    InstructionsFlag = 1;
    ClearHints();
    return 0;
}

int TProfile::ClearHints() {
    HintsShown.fill(0);
    return 0;
}

int TProfile::Save() {
    const std::string path = ProfileFilePath(*this);
    platform::MemoryStream stream;
    for (std::size_t i = 0; i < kAddends.size(); ++i) {
        // The sum is unsigned, so it wraps instead of overflowing and Load's subtraction gives
        // back the exact int. A CurrentLevel of 1 is stored as 0x2F1B6A04.
        stream.WriteInt(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(*OffsetValues(*this)[i]) + kAddends[i]));
    }
    WriteDouble(stream, TimeTaken);
    for (const int value : {Difficulty, TipsFlag, InstructionsFlag}) {
        stream.WriteInt(value);
    }
    for (const int hint : HintsShown) {
        stream.WriteInt(hint);
    }
    if (SaveUserFunction) {
        SaveUserFunction(stream);
    }
    // The name is checked first, so nothing is written under a name that breaks the rule; both
    // failures end in the same error.
    if (!vlIsPlayerName(Name) || !vlWritePlayerFile(path, stream.Bytes())) {
        ccRunTimeError("Could not create file '" + path + "'", 1);
    }
    return 0;
}

int TProfile::Load() {
    const std::string path = ProfileFilePath(*this);
    if (!vlPlayerFileExists(Name)) {
        Save();
        return 0;
    }
    const std::unique_ptr<platform::Stream> stream = ccLoadFile(path);
    for (std::size_t i = 0; i < kAddends.size(); ++i) {
        *OffsetValues(*this)[i] =
            static_cast<int>(static_cast<std::uint32_t>(stream->ReadInt()) - kAddends[i]);
    }
    TimeTaken = ReadDouble(*stream);
    Difficulty = stream->ReadInt();
    TipsFlag = stream->ReadInt();
    InstructionsFlag = stream->ReadInt();
    // Without this, a file that ends early would leave the flags of whatever the profile held
    // before.
    ClearHints();
    for (int& hint : HintsShown) {
        if (stream->Eof()) {
            break;
        }
        hint = stream->ReadInt();
    }
    if (LoadUserFunction) {
        LoadUserFunction(*stream);
    }
    return 1;
}

int TProfile::HintsSet(const int value) {
    HintsShown.fill(value);
    return 0;
}

int TProfile::ShowHint(const int index, const int save) {
    // A negative index becomes a huge one in the cast, so `at` throws for it just as for one past
    // the end.
    int& hint = HintsShown.at(static_cast<std::size_t>(index));
    if (hint != 0) {
        return 0;
    }
    // Set before the save, so that the file already counts the hint as shown.
    hint = 1;
    if (save != 0) {
        Save();
    }
    return 1;
}
