/*
 * Turns a player's results into the bytes of a profile file and back, working in memory only and
 * leaving the disk to the caller. The reader goes forward in steps, each guarding the next: room
 * for the marker, the marker itself, the end of the version line, then room for the records the
 * count promises. Records are read only after all of these hold.
 */
#include "profiles/profile_file.hpp"

#include "common/game_version.hpp"
#include "platform/memory_stream.hpp"
#include "profiles/save_data.hpp"

#include <algorithm>

namespace {

constexpr std::int32_t kFileMarker = 1;
constexpr std::int64_t kIntBytes = 4;
constexpr std::int64_t kRecordBytes = 6 * kIntBytes;

void WriteRecord(platform::Stream& stream, const TLevelSaveData& record) {
    // ReadRecord lists the same fields in the same order; the two must change together.
    for (const std::int32_t value : {record.levelno, record.highscore, record.fastestTime,
                                     record.fewestMarbles, record.hasCompleted, record.hasWonAllAwards}) {
        stream.WriteInt(value);
    }
}

TLevelSaveData ReadRecord(platform::Stream& stream) {
    TLevelSaveData record;
    for (std::int32_t* value : {&record.levelno, &record.highscore, &record.fastestTime,
                                &record.fewestMarbles, &record.hasCompleted, &record.hasWonAllAwards}) {
        *value = stream.ReadInt();
    }
    return record;
}

// Where the record count starts: just after the version line's LF; 0 when the line has no end.
std::int64_t CountOffset(const std::span<const std::uint8_t> bytes) {
    // Needs at least four bytes, which the caller has checked; with fewer the search would start
    // past the end.
    const auto lineFeed = std::find(bytes.begin() + kIntBytes, bytes.end(), std::uint8_t('\n'));
    // For "1.04" CR LF the LF is byte 9 and the count starts at 10. A real offset is at least 5,
    // so 0 is free to mean failure.
    return lineFeed == bytes.end() ? 0 : (lineFeed - bytes.begin()) + 1;
}

} // namespace

std::vector<std::uint8_t> vlProfileFileBytes(const TSaveData& data) {
    platform::MemoryStream stream;
    stream.WriteInt(kFileMarker);
    stream.WriteLine(GAME_VERSION);
    stream.WriteInt(static_cast<std::int32_t>(data.levelSaveData.size()));
    for (const TLevelSaveData& record : data.levelSaveData) {
        WriteRecord(stream, record);
    }
    stream.WriteInt(0);
    return stream.Bytes();
}

TProfileFileContent vlReadProfileFileBytes(const std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (size < kIntBytes) {
        return {};
    }
    platform::MemoryStream stream(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (stream.ReadInt() != kFileMarker) {
        return {TProfileFileKind::Foreign, nullptr};
    }
    const std::int64_t countAt = CountOffset(bytes);
    if (countAt == 0 || size - countAt < kIntBytes) {
        return {};
    }
    stream.Seek(countAt);
    const std::int32_t count = stream.ReadInt();
    // The product is computed in 64 bits, so a huge count cannot wrap round to a small size. A
    // count of 2 needs 2 * 24 + 4 = 52 more bytes.
    if (count < 0 || size - stream.Position() < count * kRecordBytes + kIntBytes) {
        return {};
    }
    auto data = std::make_shared<TSaveData>();
    for (std::int32_t i = 0; i < count; ++i) {
        data->levelSaveData.push_back(ReadRecord(stream));
    }
    data->hasGameplaySave = stream.ReadInt();
    return {TProfileFileKind::Profile, data};
}
