/*
 * Checks the basic player record, TProfile, which writes and reads its own file named after Name.
 * Create gives the starting values, Save and Load carry the fields through the file, and optional
 * user functions add data of their own to the same stream. Hints are tracked as one int each, and
 * ShowHint saves them only on request.
 */
#include "profiles/profile.hpp"

#include "platform/stream.hpp"
#include "profiles/profile_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ProfileRecord : public ProfileFixture {};

TEST_F(ProfileRecord, ANewRecordIsEmptyAndInitGivesTheStartingValues) {
    // A plain record has 0 lives and tips off; the values for a new player come from Create.
    const TProfile blank;
    EXPECT_EQ(blank.Name, "");
    EXPECT_EQ(blank.Lives, 0);
    EXPECT_EQ(blank.TipsFlag, 0);

    int created = 0;
    TProfile::CreateUserFunction = [&created](TProfile&) { ++created; };
    const std::shared_ptr<TProfile> ann = TProfile::Create("Ann");
    // The function is shared by the whole class and refers to the local counter, so it must be
    // taken away before the test ends.
    TProfile::CreateUserFunction = nullptr;
    EXPECT_EQ(created, 1);
    EXPECT_EQ(ann->Name, "Ann");
    EXPECT_EQ((std::vector<int>{ann->CurrentLevel, ann->LockedLevel, ann->Score, ann->Lives, ann->Kills,
                                ann->Difficulty, ann->TipsFlag, ann->InstructionsFlag}),
              (std::vector<int>{1, 2, 0, 3, 0, 0, 1, 1}));
    EXPECT_EQ(ann->TimeTaken, 0.0);
    EXPECT_EQ(ann->HintsShown, (std::array<int, TProfile::MAX_HINTS>{}));
}

TEST_F(ProfileRecord, SavingAndLoadingRestoresEveryFieldAndTheExtraData) {
    const std::shared_ptr<TProfile> saved = TProfile::Create("Ann");
    // Chosen to strain the format: a negative number, the largest int, a double that needs its
    // full precision, and the first and last hint.
    saved->CurrentLevel = 7;
    saved->LockedLevel = -2;
    saved->Score = 2147483647;
    saved->Lives = 0;
    saved->Kills = 99;
    saved->TimeTaken = 1234.5678901234;
    saved->Difficulty = 2;
    saved->TipsFlag = 0;
    saved->InstructionsFlag = 0;
    saved->HintsShown[0] = 1;
    saved->HintsShown[99] = 1;
    saved->SaveUserFunction = [](platform::Stream& stream) {
        stream.WriteInt(4242);
        return 0;
    };
    EXPECT_EQ(saved->Save(), 0);
    const std::string file = folder.Read(ProfileFile("Ann.dat"));
    // Eight ints and one double take 40 bytes and 100 hints take 400; the user function adds the
    // last 4.
    EXPECT_EQ(file.size(), 440u + 4u);
    EXPECT_NE(file.substr(0, 4), Ints({7})); // progress values are stored offset

    TProfile loaded;
    loaded.Name = "Ann";
    int extra = 0;
    // Has to read exactly what the save function wrote, in the same order, since both work on the
    // raw stream.
    loaded.LoadUserFunction = [&extra](platform::Stream& stream) {
        extra = stream.ReadInt();
        return 0;
    };
    EXPECT_EQ(loaded.Load(), 1);
    EXPECT_EQ((std::vector<int>{loaded.CurrentLevel, loaded.LockedLevel, loaded.Score, loaded.Lives,
                                loaded.Kills, loaded.Difficulty, loaded.TipsFlag, loaded.InstructionsFlag}),
              (std::vector<int>{7, -2, 2147483647, 0, 99, 2, 0, 0}));
    EXPECT_EQ(loaded.TimeTaken, 1234.5678901234);
    EXPECT_EQ(loaded.HintsShown, saved->HintsShown);
    EXPECT_EQ(extra, 4242);
}

TEST_F(ProfileRecord, AFileWithFewerHintsLeavesTheRestUnshownAndAMissingFileIsWritten) {
    const std::shared_ptr<TProfile> ann = TProfile::Create("Ann");
    ann->HintsSet(1);
    ann->Save();
    // Keeps the 40 bytes before the hints and the first 10 hints, 80 bytes in all.
    folder.Write(ProfileFile("Ann.dat"), folder.Read(ProfileFile("Ann.dat")).substr(0, 40 + 10 * 4));
    // The record in memory still has every hint set, so Load itself must reset hints 10 to 99.
    EXPECT_EQ(ann->Load(), 1);
    for (int hint = 0; hint < TProfile::MAX_HINTS; ++hint) {
        EXPECT_EQ(ann->HintsShown[std::size_t(hint)], hint < 10 ? 1 : 0) << hint;
    }

    const std::shared_ptr<TProfile> bob = TProfile::Create("Bob");
    // Without a file, Load returns 0 and writes one from the current values.
    EXPECT_EQ(bob->Load(), 0);
    EXPECT_EQ(folder.Read(ProfileFile("Bob.dat")).size(), 440u);
}

TEST_F(ProfileRecord, AHintIsShownOnceAndSavedOnlyWhenAsked) {
    const std::shared_ptr<TProfile> ann = TProfile::Create("Ann");
    // Returns 1 if the hint is still to be shown and marks it, so the same call then gives 0.
    EXPECT_EQ(ann->ShowHint(5, 0), 1);
    EXPECT_EQ(ann->ShowHint(5, 0), 0);
    EXPECT_FALSE(Exists(ProfileFile("Ann.dat")));
    EXPECT_EQ(ann->ShowHint(6, 1), 1);
    EXPECT_TRUE(Exists(ProfileFile("Ann.dat")));
    ann->HintsSet(1);
    EXPECT_EQ(ann->ShowHint(42, 0), 0);
    // Hints run from 0 to 99, so 100 is the first number out of range.
    EXPECT_THROW(ann->ShowHint(100, 0), std::out_of_range);
}

TEST_F(ProfileRecord, ANameThatIsNoPlayersNameCannotBeWritten) {
    const std::shared_ptr<TProfile> evil = TProfile::Create("../evil");
    EXPECT_EQ(FatalMessage([&evil] { evil->Save(); }),
              "Could not create file '" + gameHost->ProfilePath + "../evil.dat'");
    // The folder above the profiles folder is where the path in the name would have led.
    EXPECT_FALSE(Exists("evil.dat"));
}

} // namespace
