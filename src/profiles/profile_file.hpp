#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TSaveData;

// The layout of a player's profile file, little-endian: int32 1, the version line ("1.04" CR LF), int32
// the record count N, N records of six int32 in the field order of TLevelSaveData, int32 0.

// The whole file for the results.
std::vector<std::uint8_t> vlProfileFileBytes(const TSaveData& data);

// What a file's bytes turned out to be.
enum class TProfileFileKind {
    Profile, // a whole profile file
    Foreign, // the first int is not 1: the file is no profile file of this game
    Damaged, // too short for its parts or its record count
};

struct TProfileFileContent {
    TProfileFileKind kind = TProfileFileKind::Damaged;
    std::shared_ptr<TSaveData> data; // the records in file order; only for a whole profile file
};

// Checks the whole file before taking anything from it, so no file can make the reading fail: the version
// line is passed over whatever it says, bytes after the last int are ignored, and a count the file is too
// short for (also a negative one) makes the file damaged.
TProfileFileContent vlReadProfileFileBytes(std::span<const std::uint8_t> bytes);
