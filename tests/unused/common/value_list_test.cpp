/*
 * Checks a list of named whole numbers that is read from a text file or filled by hand, then
 * looked up by position or name and printed. The parsing test writes its own file into a temporary
 * folder; lookup and printing work on lists built in memory. A missing file ends in a fatal error
 * whose text is compared.
 */
#include "unused/common/value_list.hpp"

#include "common/error_hooks.hpp"

#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ValueList, ReadsANamedNumberFromEveryLine) {
    TempFolder folder;
    // $ marks hexadecimal and % binary, so $FF is 255 and %101 is 5; a line without = or with an
    // unreadable number counts as 0.
    folder.Write("values.ini",
                 "Speed=12\r\nHex=$FF\r\n name = -7 \r\nFlag\r\nBin=%101\r\nBad=x1\r\nSpeed=99\r\n");
    const auto list = TValueList::Create(folder.Path("values.ini"));
    ASSERT_EQ(list->Count(), 7u);
    const struct {
        int index;
        const char* name;
        int value;
    } cases[] = {{0, "Speed", 12}, {1, "Hex", 255}, {2, " name ", -7}, {3, "Flag", 0},
                 {4, "Bin", 5},    {5, "Bad", 0},   {6, "Speed", 99}};
    for (const auto& c : cases) {
        const auto value = list->GetValueByIndex(c.index);
        ASSERT_TRUE(value) << c.index;
        EXPECT_EQ(value->name, c.name);
        EXPECT_EQ(value->value, c.value) << c.name;
    }
}

TEST(ValueList, LooksUpByIndexAndExactName) {
    TValueList list;
    // A null takes up no index: the first Alpha is 0, Beta 1 and the second Alpha 2, so 3 is past
    // the end.
    list.Add(nullptr);
    list.AddValue("Alpha", 1);
    list.AddTValue(TValue::Create("Beta", 2));
    list.AddValue("Alpha", 3);
    EXPECT_EQ(list.GetValueByIndex(1)->name, "Beta");
    EXPECT_FALSE(list.GetValueByIndex(3));
    EXPECT_FALSE(list.GetValueByIndex(-1));
    // Of two equal names the first added wins.
    EXPECT_EQ(list.GetValueByName("Alpha")->value, 1);
    EXPECT_FALSE(list.GetValueByName("alpha"));
}

TEST(ValueList, PrintsOneLinePerValue) {
    TValueList list;
    list.AddValue("A", 1);
    list.Add(nullptr);
    list.AddValue("B", -2);
    testing::internal::CaptureStdout();
    list.PrintList();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "A=1\nB=-2\n");
}

TEST(ValueList, MissingFileIsFatal) {
    const ErrorHooks hooks;
    errorState().ccGraphicalErrors = 0;
    TempFolder folder;
    EXPECT_EQ(FatalMessage([&] { TValueList::Create(folder.Path("absent.ini")); }),
              "Error loading file " + folder.Path("absent.ini"));
}

} // namespace
