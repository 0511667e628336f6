/*
 * Registers a folder of paks under a protocol name, then opens streams by name to show which names
 * reach packed items and which go to ordinary files.
 */
#include "unused/resources/pak_file_stream_factory.hpp"

#include "pakfile/pak_fixture.hpp"
#include "resources/pak_file_manager.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(PakFileStream, ARegisteredProtocolOpensItemsReadOnlyAndLeavesOtherNamesToTheFiles) {
    const TempFolder folder;
    std::filesystem::create_directories(folder.Path("res"));
    folder.Write("res/data.pak", pak_test::PakText({{"Menu.txt", pak_test::Bytes("one\r\ntwo")}},
                                                   pakwriter::PakVersion::Compressed));
    folder.Write("plain.txt", "file");
    RegisterPakFileStream(TPakFileManager::Create(folder.Path("res"), ".pak"), "pakstreamtest");

    // The leading littleendian:: does not hide the protocol behind it, and case is ignored: the
    // item was packed as Menu.txt.
    const auto item = platform::OpenStream("littleendian::pakstreamtest::MENU.TXT", platform::OpenMode::Read);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ReadLine(), "one");
    EXPECT_EQ(item->ReadLine(), "two");
    EXPECT_FALSE(platform::OpenStream("pakstreamtest::missing.txt", platform::OpenMode::Read));
    // The item exists, so it is the write mode alone that gives a null stream.
    EXPECT_FALSE(platform::OpenStream("pakstreamtest::menu.txt", platform::OpenMode::Write));
    const auto file = platform::OpenStream(folder.Path("plain.txt"), platform::OpenMode::Read);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->ReadLine(), "file");
}

} // namespace
