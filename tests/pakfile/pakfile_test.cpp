/*
 * Packs made by the writer are fed to TPakFile in both formats, intact and damaged. The round-trip
 * tests read from a memory stream and compare names, bytes and item types. The damage tests build
 * a valid one-item pack, change it at a known offset, save it and expect a fatal error that names
 * the file. A file that cannot be opened is different: it yields null and no fatal error.
 */
#include "pakfile/pakfile.hpp"

#include "common/error_hooks.hpp"
#include "common/errors.hpp"
#include "pak_fixture.hpp"
#include "pakfile/pakconsts.hpp"
#include "pakfile/pakitem.hpp"
#include "platform/memory_stream.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using pak_test::Bytes;
using pakwriter::PakEntry;
using pakwriter::PakVersion;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr PakVersion kVersions[] = {PakVersion::V1, PakVersion::Compressed};

const char* VersionName(const PakVersion version) {
    return version == PakVersion::V1 ? "version 1" : "compressed table";
}

// The returned list shares ownership of the items, so they outlive the local pack object. Callers
// read the item data after the stream is gone.
std::vector<std::shared_ptr<TPakItem>> ReadPak(const std::vector<std::uint8_t>& pak) {
    platform::MemoryStream stream(pak);
    TPakFile file;
    file.ReadFromStream(stream, "test.pak");
    return file.Items;
}

// The expected entries must already be in name order, because items are compared by position. The
// size check has to be an ASSERT: it leaves this helper before a longer item list could index past
// the expected one.
void ExpectSameItems(const std::vector<PakEntry>& expected,
                     const std::vector<std::shared_ptr<TPakItem>>& items) {
    ASSERT_EQ(expected.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(expected[i].name, items[i]->Name);
        EXPECT_EQ(expected[i].data, *items[i]->Data) << expected[i].name;
        EXPECT_EQ(PakItemTypeFor(expected[i].name), items[i]->VarType) << expected[i].name;
    }
}

TEST(PakRoundTrip, GivesBackEveryItemInNameOrder) {
    for (const PakVersion version : kVersions) {
        SCOPED_TRACE(VersionName(version));
        // The longest name fills its field exactly: 48 letters plus .dat make 52 for version 1,
        // and 252 plus .dat make 256 for the compressed table. No room is left for a terminating
        // zero, so the reader must stop at the field's width.
        const std::size_t nameWidth = version == PakVersion::V1 ? 52 : 256;
        const std::string longest = std::string(nameWidth - 4, 'n') + ".dat";
        const std::vector<PakEntry> sorted = {
            {"Calibri.TTF", pak_test::Noise(20000)}, // stored: deflate cannot shrink it
            {"empty.dat", {}},                       // an empty item
            {"fonts/readme.txt", Bytes("Glassfall\r\nfont notes\r\n")},
            {"music/theme.ogg", std::vector<std::uint8_t>(200000, 'x')}, // compressed a thousandfold
            {longest, Bytes("fills the name field")},
        };
        // Input order differs from name order, so a writer that kept the input order would fail.
        const std::vector<PakEntry> shuffled = {sorted[3], sorted[4], sorted[0], sorted[2], sorted[1]};
        ExpectSameItems(sorted, ReadPak(pak_test::MakePak(shuffled, version)));
    }
}

TEST(PakRoundTrip, KeepsManyItemsAndEmptyPacks) {
    for (const PakVersion version : kVersions) {
        SCOPED_TRACE(VersionName(version));
        std::vector<PakEntry> many;
        // Adding 1000 gives the numbers four digits each, so text order equals number order;
        // without it item10 would sort before item2. Sizes run from 0 to 499 bytes, so the first
        // item is empty.
        for (int i = 0; i < 500; ++i)
            many.push_back({"item" + std::to_string(1000 + i) + ".bin", pak_test::Noise(std::size_t(i), i)});
        ExpectSameItems(many, ReadPak(pak_test::MakePak(many, version)));
        EXPECT_TRUE(ReadPak(pak_test::MakePak({}, version)).empty());
    }
}

TEST(PakRoundTrip, OutputDependsOnlyOnTheItems) {
    const std::vector<PakEntry> one = {{"b.txt", Bytes("b")}, {"a.png", pak_test::Noise(3000)}};
    const std::vector<PakEntry> other = {one[1], one[0]};
    for (const PakVersion version : kVersions)
        EXPECT_EQ(pak_test::MakePak(one, version), pak_test::MakePak(other, version)) << VersionName(version);
}

// The writer refuses such a name, so the field is patched by hand. It starts at offset 12 and is
// 52 bytes wide; clearing it first removes the old name. The 15 characters copied in leave 37 zero
// bytes of padding, and the reader must drop those and the two leading blanks but keep the letter
// case.
TEST(PakReader, TrimsBlanksAndPaddingAroundStoredNames) {
    std::vector<std::uint8_t> pak = pak_test::MakePak({{"x.png", Bytes("picture")}}, PakVersion::V1);
    const std::string field = "  MixedCase.PNG";
    std::fill(pak.begin() + 12, pak.begin() + 12 + 52, 0);
    std::copy(field.begin(), field.end(), pak.begin() + 12);
    EXPECT_EQ("MixedCase.PNG", ReadPak(pak).at(0)->Name);
}

TEST(PakReader, IgnoresBytesAfterTheLastItem) {
    for (const PakVersion version : kVersions) {
        std::vector<std::uint8_t> pak = pak_test::MakePak({{"a.txt", Bytes("alpha")}}, version);
        pak.insert(pak.end(), {1, 2, 3, 4, 5});
        EXPECT_EQ("alpha", pak_test::Text(*ReadPak(pak).at(0)->Data)) << VersionName(version);
    }
}

TEST(PakReader, CannotOpenAMissingFile) {
    const TempFolder folder;
    EXPECT_EQ(nullptr, TPakFile::Create(folder.Path("absent.pak")));
}

// Offsets of the one-item packs that the damage cases start from.
constexpr std::size_t kCount = 8;
// The version 1 sizes are four bytes each: packed at 68, real at 72, with the item data directly
// behind them at 76.
constexpr std::size_t kV1Packed = 68;
constexpr std::size_t kV1Real = 72;
constexpr std::size_t kV1Data = 76;
// In the compressed format the packed length of the table is at 12 and the table itself begins at
// 20. The item data follows the table, so its offset has to be computed with TableEnd.
constexpr std::size_t kTablePacked = 12;
constexpr std::size_t kTableData = 20;

using Pak = std::vector<std::uint8_t>;

// The version selects the format that is built, and so which of the offsets above a damage
// function may use.
struct DamageCase {
    const char* label;
    PakVersion version;
    std::function<void(Pak&)> damage;
    const char* error; // the message, before ": " and the file's path
};

// XOR with a nonzero value changes every byte in the range, whatever it held. A range outside the
// pack throws from at() and is not written.
void Flip(Pak& pak, const std::size_t from, const std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i)
        pak.at(i) ^= 0x5A;
}

// Reads the table's length from the pack itself, so it must run while that field is still intact.
std::size_t TableEnd(const Pak& pak) {
    return kTableData + std::size_t(pak_test::GetInt(pak, kTablePacked));
}

// Two kinds of failure are told apart: running out of bytes is a read error, while impossible
// values or contents make the pack invalid. In the version field the low half is the major number
// and the high half the minor, so 0x00020001 is 1.2. Flips start four bytes into the data, past
// the two-byte zlib header, and so hit the compressed contents. The real size must match exactly:
// for a 500-byte item both 10 and 1000000 are refused.
const DamageCase kDamageCases[] = {
    {"wrong magic", PakVersion::Compressed, [](Pak& p) { p[0] = 'X'; }, "Invalid pak file"},
    {"version 2", PakVersion::V1, [](Pak& p) { pak_test::PutInt(p, 4, 2); },
     "Unsupported pakfile version 2.0"},
    {"version 1.2", PakVersion::V1, [](Pak& p) { pak_test::PutInt(p, 4, 0x00020001); },
     "Unsupported pakfile version 1.2"},
    {"shorter than the magic", PakVersion::V1, [](Pak& p) { p.resize(3); }, "Error reading from stream"},
    {"header cut short", PakVersion::Compressed, [](Pak& p) { p.resize(10); }, "Error reading from stream"},
    {"negative count", PakVersion::V1, [](Pak& p) { pak_test::PutInt(p, kCount, -1); }, "Invalid pak file"},
    {"count past the end", PakVersion::V1, [](Pak& p) { pak_test::PutInt(p, kCount, 0x7FFFFFFF); },
     "Error reading from stream"},
    {"packed size past the end", PakVersion::V1, [](Pak& p) { pak_test::PutInt(p, kV1Packed, 0x7FFFFFFF); },
     "Error reading from stream"},
    {"negative real size", PakVersion::V1, [](Pak& p) { pak_test::PutInt(p, kV1Real, -5); },
     "Invalid pak file"},
    {"cut inside the item data", PakVersion::V1, [](Pak& p) { p.resize(p.size() - 3); },
     "Error reading from stream"},
    {"bad zlib data", PakVersion::V1, [](Pak& p) { Flip(p, kV1Data + 4, 6); }, "Invalid pak file"},
    {"real size too large", PakVersion::V1, [](Pak& p) { pak_test::PutInt(p, kV1Real, 1000000); },
     "Invalid pak file"},
    {"real size too small", PakVersion::V1, [](Pak& p) { pak_test::PutInt(p, kV1Real, 10); },
     "Invalid pak file"},
    {"short table", PakVersion::Compressed, [](Pak& p) { p.resize(kTableData + 5); },
     "Error reading from stream"},
    {"count past the table", PakVersion::Compressed, [](Pak& p) { pak_test::PutInt(p, kCount, 3); },
     "Error reading from stream"},
    {"table size past the end", PakVersion::Compressed,
     [](Pak& p) { pak_test::PutInt(p, kTablePacked, 0x7FFFFFFF); }, "Error reading from stream"},
    {"bad zlib table", PakVersion::Compressed, [](Pak& p) { Flip(p, kTableData + 4, 6); },
     "Invalid pak file"},
    {"item data cut short", PakVersion::Compressed, [](Pak& p) { p.resize(p.size() - 1); },
     "Error reading from stream"},
    {"bad zlib item data", PakVersion::Compressed, [](Pak& p) { Flip(p, TableEnd(p) + 4, 6); },
     "Invalid pak file"},
};

TEST(PakReader, DamagedPacksAreFatalErrorsNamingTheFile) {
    const TempFolder folder;
    const std::string path = folder.Path("data.pak");
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.label);
        // Built anew for each case so that damage does not add up. The 500 equal bytes shrink
        // well, which gives the zlib cases compressed data to spoil; an item that deflate cannot
        // shrink is stored as it is.
        Pak pak = pak_test::MakePak({{"a.txt", std::vector<std::uint8_t>(500, 'a')}}, c.version);
        c.damage(pak);
        folder.Write("data.pak", pak_test::Text(pak));
        // Only the start of the message is fixed, so the reader may add details after the path.
        EXPECT_THAT(FatalMessage([&] { TPakFile::Create(path); }),
                    StartsWith(std::string(c.error) + ": " + path));
    }
}

} // namespace
