/*
 * Checks the byte format of a profile file in memory, in both directions. vlProfileFileBytes turns
 * save data into bytes, and vlReadProfileFileBytes sorts bytes into Profile, Damaged or Foreign
 * and gives data for the first kind only. The expected bytes are built separately by the fixture's
 * Ints and ProfileBytes, so a mistake shared by writer and reader would still show.
 */
#include "profiles/profile_file.hpp"

#include "profiles/profile_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

class ProfileFile : public ProfileFixture {
protected:
    static TProfileFileContent Read(const std::string& bytes) {
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        return vlReadProfileFileBytes(data);
    }
};

TEST_F(ProfileFile, ResultsAreWrittenByteForByteAndReadBackInTheirOrder) {
    TSaveData data;
    // Level 2 comes first and appears twice, so sorting or merging the records would be noticed.
    data.levelSaveData = {{2, 1500, 61000, 33, 1, 0}, {1, 900, 0, 0, 0, 0}, {2, 7, 7, 7, 7, 7}};
    // Both flags are raised to show that neither is written: the last int is expected to be 0.
    data.hasUnsavedGameplay = 1;
    data.hasGameplaySave = 1;
    const std::vector<std::uint8_t> bytes = vlProfileFileBytes(data);

    const std::string expected =
        ProfileBytes({{2, 1500, 61000, 33, 1, 0}, {1, 900, 0, 0, 0, 0}, {2, 7, 7, 7, 7, 7}}, 0);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    // The fixed 18 bytes are the marker (4), the version line (6), the count (4) and the last int
    // (4).
    EXPECT_EQ(bytes.size(), 18u + 24u * 3u);

    const TProfileFileContent read = vlReadProfileFileBytes(bytes);
    ASSERT_EQ(read.kind, TProfileFileKind::Profile);
    EXPECT_EQ(Records(*read.data), Records(data));
    EXPECT_EQ(read.data->hasUnsavedGameplay, 0);
    EXPECT_EQ(read.data->hasGameplaySave, 0);
    EXPECT_EQ(read.data->FindLevelSaveData(2)->highscore, 1500); // the first record of a level counts
}

TEST_F(ProfileFile, EveryDamagedOrForeignFileIsToldApartWithoutFailing) {
    const std::string whole = ProfileBytes({{1, 10, 20, 30, 1, 1}, {2, 0, 0, 0, 0, 0}});
    // Cuts run from 0 to 65 of the 66 bytes. Even a cut inside the marker counts as damaged; a
    // file is foreign only when four bytes can be read and differ from 1.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        EXPECT_EQ(Read(whole.substr(0, length)).kind, TProfileFileKind::Damaged);
    }
    struct Case {
        std::string name;
        std::string bytes;
        TProfileFileKind kind;
    };
    const std::string records = Ints({1, 10, 20, 30, 1, 1, 2, 0, 0, 0, 0, 0});
    // The count must be held against the bytes that follow: 3 records need 72 bytes, but only 52
    // are left. The largest int times 24 would overflow 32 bits. The version line may hold other
    // text, provided a newline ends it.
    const Case cases[] = {
        {"marker 2", Ints({2}) + whole.substr(4), TProfileFileKind::Foreign},
        {"marker 0 of a short file", Ints({0}), TProfileFileKind::Foreign},
        {"text", "[TEXT]\r\nnot a profile\r\n", TProfileFileKind::Foreign},
        {"huge count", Ints({1}) + "1.04\r\n" + Ints({0x7FFFFFFF}) + records + Ints({0}),
         TProfileFileKind::Damaged},
        {"count one too many", Ints({1}) + "1.04\r\n" + Ints({3}) + records + Ints({0}),
         TProfileFileKind::Damaged},
        {"negative count", Ints({1}) + "1.04\r\n" + Ints({-1}) + Ints({0}), TProfileFileKind::Damaged},
        {"version line without end", Ints({1}) + "1.04" + Ints({0, 0}), TProfileFileKind::Damaged},
        {"another version line", Ints({1}) + "2.5 beta\n" + Ints({2}) + records + Ints({0}),
         TProfileFileKind::Profile},
        {"bytes after the end", whole + "more", TProfileFileKind::Profile},
        {"no records", Ints({1}) + "1.04\r\n" + Ints({0, 0}), TProfileFileKind::Profile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProfileFileContent read = Read(c.bytes);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.data != nullptr, c.kind == TProfileFileKind::Profile);
    }
    // Cases 7 and 9 are picked by position, the other version line and the empty record list, so a
    // case inserted before them shifts these numbers.
    EXPECT_EQ(Records(*Read(cases[7].bytes).data), Records(*Read(whole).data));
    EXPECT_TRUE(Read(cases[9].bytes).data->levelSaveData.empty());
}

TEST_F(ProfileFile, TheLastIntIsReadAsTheGameplaySaveFlag) {
    EXPECT_EQ(Read(ProfileBytes({{1, 0, 0, 0, 0, 0}}, 1)).data->hasGameplaySave, 1);
}

} // namespace
