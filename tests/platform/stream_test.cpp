/*
 * Tests the text and binary stream operations, first on memory streams, where the resulting bytes
 * can be compared directly, and then on files in a temporary folder. Text is UTF-8 in the program
 * and is converted to or from the stream's encoding, while integers are little-endian. Reads,
 * writes and seeks share one position, so a test that writes first seeks back before reading.
 * Reads that need more bytes than remain throw `StreamError`, but a line or partial read at the
 * end returns nothing.
 */
#include "platform/file_stream.hpp"
#include "platform/memory_stream.hpp"

#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::string_literals;
using platform::FileStream;
using platform::MemoryStream;
using platform::OpenMode;
using platform::StreamError;
using platform::TextEncoding;

namespace {

// The length comes from the view, so zero bytes survive when the caller passes a string with the
// `s` suffix. A plain literal would be cut at its first zero.
std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}
std::string Chars(const std::vector<std::uint8_t>& b) {
    return {b.begin(), b.end()};
}

// The end is tested before each read, so empty input gives no lines and a final line feed adds no
// empty one.
std::vector<std::string> ReadAllLines(std::string_view bytes, TextEncoding encoding) {
    MemoryStream stream(Bytes(bytes), encoding);
    std::vector<std::string> lines;
    while (!stream.Eof())
        lines.push_back(stream.ReadLine());
    return lines;
}

struct LineCase {
    std::string bytes;
    TextEncoding encoding;
    std::vector<std::string> lines;
};

// A carriage return never ends a line by itself: "a\rb\r\r\n\rc" becomes "ab" and "c", because the
// returns vanish and only the line feed splits. Latin-1 bytes come back as UTF-8, so E9 is read as
// C3 A9.
TEST(Stream, LinesEndAtLineFeedZeroByteOrEndAndDropEveryCarriageReturn) {
    const auto latin1 = TextEncoding::Latin1;
    const LineCase cases[] = {
        {"a\nb", latin1, {"a", "b"}},
        {"a\r\nb\r\n", latin1, {"a", "b"}},
        {"a\rb\r\r\n\rc", latin1, {"ab", "c"}},
        {"key\0value\0"s, latin1, {"key", "value"}},
        {"\n\r\n\nx", latin1, {"", "", "", "x"}},
        {"", latin1, {}},
        {"\xE9t\xE9\n\xFF", latin1, {"\xC3\xA9t\xC3\xA9", "\xC3\xBF"}},
        {"\xC3\xA9t\xC3\xA9\r\n", TextEncoding::Utf8, {"\xC3\xA9t\xC3\xA9"}},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(ReadAllLines(c.bytes, c.encoding), c.lines) << c.bytes;
}

struct WriteCase {
    std::string text;
    TextEncoding encoding;
    std::string bytes;
};

// The choice of encoding is made for a whole line. The euro sign has no Latin-1 byte, so in the
// second case the é beside it stays in two bytes as well, although it would fit alone.
TEST(Stream, LinesAreWrittenWithCrLfAsLatin1WhereTheyFitElseUtf8) {
    const WriteCase cases[] = {
        {"\xC3\xA9t\xC3\xA9", TextEncoding::Latin1, "\xE9t\xE9\r\n"},
        {"\xE2\x82\xAC \xC3\xA9", TextEncoding::Latin1, "\xE2\x82\xAC \xC3\xA9\r\n"},
        {"\xC3\xA9t\xC3\xA9", TextEncoding::Utf8, "\xC3\xA9t\xC3\xA9\r\n"},
        {"", TextEncoding::Latin1, "\r\n"},
    };
    for (const WriteCase& c : cases) {
        MemoryStream stream(c.encoding);
        stream.WriteLine(c.text);
        EXPECT_EQ(Chars(stream.Bytes()), c.bytes) << c.text;
    }
}

// Prefixes count only at the start of the name, so "dir/utf8::x" is left as a path.
// "littleendian::" changes nothing in the parsed encoding.
TEST(Stream, PrefixesCombineInAnyOrderAndAreStripped) {
    const struct {
        std::string name;
        std::string path;
        TextEncoding encoding;
    } cases[] = {
        {"a/b.ini", "a/b.ini", TextEncoding::Latin1},
        {"utf8::a/b.ini", "a/b.ini", TextEncoding::Utf8},
        {"littleendian::p.dat", "p.dat", TextEncoding::Latin1},
        {"littleendian::utf8::x", "x", TextEncoding::Utf8},
        {"utf8::littleendian::x", "x", TextEncoding::Utf8},
        {"dir/utf8::x", "dir/utf8::x", TextEncoding::Latin1},
    };
    for (const auto& c : cases) {
        const platform::StreamName parsed = platform::ParseStreamName(c.name);
        EXPECT_EQ(parsed.path, c.path) << c.name;
        EXPECT_EQ(parsed.encoding, c.encoding) << c.name;
    }
}

TEST(Stream, IntsAreLittleEndianAndRoundTrip) {
    const std::int32_t values[] = {0, 1, -1, 0x4B415021, INT_MIN, INT_MAX};
    MemoryStream stream;
    for (const std::int32_t v : values)
        stream.WriteInt(v);
    // The fourth value starts at byte 12, after three integers of four bytes. 0x4B415021 is stored
    // lowest byte first as 21 50 41 4B, which reads "!PAK".
    EXPECT_EQ(Chars(stream.Bytes()).substr(12, 4), "!PAK");
    ASSERT_TRUE(stream.Seek(0));
    for (const std::int32_t v : values)
        EXPECT_EQ(stream.ReadInt(), v);
    EXPECT_TRUE(stream.Eof());
}

TEST(Stream, ReadingPastTheEndThrowsAndReadsNothing) {
    MemoryStream stream(Bytes("abc"));
    // An integer needs four bytes and three are there. The failed read must not use up those
    // three, or the later `ReadChars(3)` would come up short.
    EXPECT_THROW(stream.ReadInt(), StreamError);
    EXPECT_EQ(stream.Position(), 0);
    // A huge length has to fail as a stream error too, and not as a failed allocation.
    EXPECT_THROW(stream.ReadBytes(std::size_t(1) << 40), StreamError);
    EXPECT_EQ(stream.ReadChars(3), "abc");
    try {
        stream.ReadByte();
        FAIL() << "read past the end";
    } catch (const StreamError& e) {
        EXPECT_STREQ(e.what(), "Error reading from stream");
    }
    // Unlike the reads above, these two report the end by an empty result, without throwing.
    EXPECT_EQ(stream.ReadLine(), "");
    std::uint8_t buffer[4];
    EXPECT_EQ(stream.ReadSome(buffer), 0u);
    EXPECT_TRUE(stream.Eof());
}

TEST(Stream, FixedStringsArePaddedCutWholeAndEndAtZero) {
    MemoryStream latin1;
    latin1.WriteFixedString("ab", 5);
    // The width counts encoded bytes: é takes one in Latin-1, so three bytes hold "étr".
    latin1.WriteFixedString("\xC3\xA9tre", 3);
    EXPECT_EQ(Chars(latin1.Bytes()), "ab\0\0\0\xE9tr"s);

    MemoryStream utf8(TextEncoding::Utf8);
    // After "a" two bytes are left, but the euro sign needs three. It is dropped whole and the
    // field filled with zeros, so that no broken character is written.
    utf8.WriteFixedString("a\xE2\x82\xAC", 3);
    EXPECT_EQ(Chars(utf8.Bytes()), "a\0\0"s);

    // A text that fills its field to the last byte is kept whole, in either encoding.
    const struct {
        TextEncoding encoding;
        std::string text;
        std::size_t width;
        std::string field;
        std::string readBack;
    } exact[] = {
        {TextEncoding::Utf8, "ab\xC3\xA9", 4, "ab\xC3\xA9", "ab\xC3\xA9"},
        {TextEncoding::Utf8, "\xE2\x82\xAC", 3, "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {TextEncoding::Utf8, "ab\xC3\xA9", 3, "ab\0"s, "ab"},
        {TextEncoding::Latin1, "ab\xC3\xA9", 3, "ab\xE9", "ab\xC3\xA9"},
        {TextEncoding::Latin1, "ab\xC3\xA9", 4, "ab\xE9\0"s, "ab\xC3\xA9"},
    };
    for (const auto& c : exact) {
        MemoryStream stream(c.encoding);
        stream.WriteFixedString(c.text, c.width);
        EXPECT_EQ(Chars(stream.Bytes()), c.field) << c.text << " in " << c.width;
        // Writing left the position at the end of the field, so it must go back before the same
        // bytes can be read.
        stream.Seek(0);
        EXPECT_EQ(stream.ReadFixedString(c.width), c.readBack) << c.text << " in " << c.width;
    }

    // The field of 8 is two spaces, "Name" and two zeros. The text ends at the first zero, yet all
    // 8 bytes are consumed, so the next read begins at "x".
    MemoryStream field(Bytes("  Name\0\0x\xE9"s));
    EXPECT_EQ(field.ReadFixedString(8), "  Name");
    EXPECT_EQ(field.ReadChars(2), "x\xC3\xA9");
}

TEST(MemoryStream, ReadsASharedBlockWithoutCopyingAndCopiesOnWrite) {
    const auto block = std::make_shared<const std::vector<std::uint8_t>>(Bytes("line\r\nrest"));
    MemoryStream stream(block);
    // Equal addresses prove that the stream reads the caller's block itself and holds no copy yet.
    EXPECT_EQ(stream.Bytes().data(), block->data());
    EXPECT_EQ(stream.ReadLine(), "line");
    EXPECT_EQ(stream.Position(), 6);
    // The position is 6, after "line\r\n". Five characters replace the four of "rest" and lengthen
    // the stream to 11 bytes, while the shared block must stay as it was for its other holders.
    stream.WriteChars("REST!");
    EXPECT_EQ(Chars(stream.Bytes()), "line\r\nREST!");
    EXPECT_EQ(Chars(*block), "line\r\nrest");
    // Position 12 lies beyond the 11 bytes. A refused seek returns false and leaves the position
    // alone.
    EXPECT_FALSE(stream.Seek(12));
    EXPECT_FALSE(stream.Seek(-1));
    EXPECT_EQ(stream.Position(), 11);
    EXPECT_EQ(MemoryStream(std::shared_ptr<const std::vector<std::uint8_t>>()).Size(), 0);
}

TEST(FileStream, OpeningWhatIsNoReadableFileGivesNull) {
    TempFolder folder;
    EXPECT_EQ(FileStream::Open(folder.Path("missing.ini"), OpenMode::Read), nullptr);
    EXPECT_EQ(FileStream::Open(folder.Path("missing.ini"), OpenMode::Update), nullptr);
    EXPECT_EQ(FileStream::Open(folder.Root(), OpenMode::Read), nullptr);
    EXPECT_EQ(FileStream::Open(folder.Path("no/such/folder.dat"), OpenMode::Write), nullptr);
}

TEST(FileStream, PrefixedNameWritesThePlainPathAndReadsBack) {
    TempFolder folder;
    const std::string path = folder.Path("profile.dat");
    auto out = FileStream::Open("littleendian::utf8::" + path, OpenMode::Write);
    ASSERT_NE(out, nullptr);
    out->WriteInt(1);
    out->WriteLine("1.04 \xC3\xA9");
    out->WriteInt(-7);
    // The stream is closed before the folder reads the file, so that everything written has
    // reached it.
    out->Close();
    EXPECT_EQ(folder.Read("profile.dat"), "\x01\0\0\0"
                                          "1.04 \xC3\xA9\r\n\xF9\xFF\xFF\xFF"s);

    auto in = FileStream::Open("littleendian::" + path, OpenMode::Read);
    ASSERT_NE(in, nullptr);
    // 4 bytes for the first integer, 9 for the line (five characters, a two-byte é, CR and LF) and
    // 4 for the last integer make 17.
    EXPECT_EQ(in->Size(), 17);
    EXPECT_EQ(in->ReadInt(), 1);
    // This time the name lacks "utf8::", so the bytes C3 and A9 are read as two Latin-1 characters
    // and each becomes two bytes of UTF-8.
    EXPECT_EQ(in->ReadLine(), "1.04 \xC3\x83\xC2\xA9");
    EXPECT_EQ(in->ReadInt(), -7);
    EXPECT_TRUE(in->Eof());
    EXPECT_THROW(in->ReadByte(), StreamError);
}

TEST(FileStream, UpdateModeReadsThenAppendsAtTheEnd) {
    TempFolder folder;
    folder.Write("log.txt", "first\r\n");
    auto stream = FileStream::Open(folder.Path("log.txt"), OpenMode::Update);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->ReadLine(), "first");
    // Update mode starts at the beginning of the file, so appending takes an explicit seek to the
    // end.
    ASSERT_TRUE(stream->Seek(stream->Size()));
    stream->WriteLine("second");
    stream->Close();
    EXPECT_EQ(folder.Read("log.txt"), "first\r\nsecond\r\n");
}

TEST(FileStream, SharedWriteDoesNotFollowASymbolicLink) {
    TempFolder folder;
    folder.Write("victim", "keep");
    ASSERT_EQ(::symlink(folder.Path("victim").c_str(), folder.Path("ErrorLog.txt").c_str()), 0);
    // A shared write through a link must fail, and the file the link points to must keep its
    // content.
    EXPECT_EQ(FileStream::Open(folder.Path("ErrorLog.txt"), OpenMode::Write, platform::FileSharing::Shared),
              nullptr);
    EXPECT_EQ(folder.Read("victim"), "keep");
}

TEST(FileStream, WriteThatCannotBeCompletedIsReported) {
    TempFolder folder;
    // Exceeding the file size limit raises this signal, which by default ends the process. When it
    // is ignored the write fails with an error instead, and the stream can report that.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard one again.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto stream = FileStream::Open(folder.Path("big.dat"), OpenMode::Write);
    ASSERT_NE(stream, nullptr);
    // The error may appear while writing or only when closing flushes what was buffered, so both
    // calls stand inside the check.
    EXPECT_THROW(
        {
            stream->WriteChars(std::string(100000, 'x'));
            stream->Close();
        },
        StreamError);
    ::setrlimit(RLIMIT_FSIZE, &old);
}

} // namespace
