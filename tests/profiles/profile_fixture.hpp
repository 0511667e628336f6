#pragma once

#include "common/error_hooks.hpp"
#include "common/game_values.hpp"
#include "common/millisecond_clock.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_text.hpp"
#include "support/fake_game_host.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The players' world: a fake game whose writable folder and profiles folder lie in a temporary
// folder, three levels, the shipped text table, alerts recorded (ErrorHooks), a wired clock and no current
// player. Every global it touches is put back afterwards.
class ProfileFixture : public testing::Test {
protected:
    ProfileFixture() {
        gameHost->SubPath = folder.Root() + "/";
        gameHost->ProfilePath = folder.Path("profiles/");
        gameHost->DataPrefix = std::string(GLASSFALL_SOURCE_DIR) + "/";
        gameHost->TextPath = gameHost->DataPrefix + "data/text/";
        errorState().ccErrorPath = gameHost->SubPath;
        errorState().ccGraphicalErrors = 0;
        std::filesystem::create_directories(gameHost->ProfilePath);
        GameText() = VLGameText::Create("gametext.txt", 0);
        gameNumLevels() = 3;
        currentProfile = nullptr;
        // A message to the player restarts the logic scheduler, which reads the clock.
        WireGameClock([] { return 1000u; });
    }
    ~ProfileFixture() override {
        WireGameClock({});
        currentProfile = savedProfile_;
        gameNumLevels() = savedLevels_;
        GameText() = std::move(savedText_);
    }

    std::string ProfileFile(const std::string& name) const { return "profiles/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder.Path(name)); }
    std::vector<std::string> Listing(const std::string& sub = "profiles") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path(sub))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The text of the key in the shipped table.
    static std::string Text(const std::string& key) { return GameText()->FindString(key); }

    // Little-endian int32 values as file bytes.
    static std::string Ints(std::initializer_list<std::int32_t> values) {
        std::string bytes;
        for (const std::int32_t value : values) {
            const auto bits = static_cast<std::uint32_t>(value);
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.push_back(static_cast<char>((bits >> shift) & 0xFFu));
            }
        }
        return bytes;
    }

    // A profile file as the game writes it, with the given records of six values each.
    static std::string ProfileBytes(const std::vector<std::vector<std::int32_t>>& records,
                                    std::int32_t trailing = 0) {
        std::string bytes = Ints({1}) + "1.04\r\n" + Ints({std::int32_t(records.size())});
        for (const auto& record : records) {
            for (const std::int32_t value : record) {
                bytes += Ints({value});
            }
        }
        return bytes + Ints({trailing});
    }

    static std::vector<std::vector<std::int32_t>> Records(const TSaveData& data) {
        std::vector<std::vector<std::int32_t>> records;
        for (const TLevelSaveData& r : data.levelSaveData) {
            records.push_back(
                {r.levelno, r.highscore, r.fastestTime, r.fewestMarbles, r.hasCompleted, r.hasWonAllAwards});
        }
        return records;
    }

    ErrorHooks hooks;
    TempFolder folder;
    HostedFake hosted;
    FakeGameHost* const gameHost = hosted.host.get();

private:
    const std::shared_ptr<VLProfile> savedProfile_ = currentProfile;
    const int savedLevels_ = gameNumLevels();
    std::unique_ptr<VLGameText> savedText_ = std::move(GameText());
};
