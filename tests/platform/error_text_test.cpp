/*
 * Checks the words for errno codes: a full disk and an exceeded quota share one plain text, while
 * the other codes give the system's message beginning in lower case.
 */
#include "platform/error_text.hpp"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(ErrorText, NamesAFullDiskPlainlyAndGivesTheSystemsWordsOtherwise) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {ENOSPC, "the disk is full"},     {EDQUOT, "the disk is full"}, {EACCES, "permission denied"},
        {EROFS, "read-only file system"}, {EIO, "input/output error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ErrorText(c.code), c.text) << c.code;
    }
}

} // namespace
