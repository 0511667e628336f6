#pragma once

#include "common/resources_path.hpp"
#include "platform/files.hpp"
#include "support/fake_game_host.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The application folder the data build assembled, with a fake game whose data lie there and the five
// bitmap fonts made from it by the game's own start-up step; everything is put back afterwards. Skips
// when the data build has not run.
class GameDataTest : public testing::Test {
protected:
    static std::string GamePath(const std::string& path) {
        return std::string(GLASSFALL_GAME_DIR) + "/" + path;
    }

    void SetUp() override {
        if (platform::GetFileType(GamePath("data/resources")) != platform::FileType::Folder) {
            GTEST_SKIP() << "no data in " << GLASSFALL_GAME_DIR << ": run the data build (make game) first";
        }
        hosted.host->DataPrefix = GamePath("");
        hosted.host->TextPath = GamePath("data/text/");
        ResourcesPath() = GamePath("data/resources/");
        MakeBitmapFonts();
    }
    void TearDown() override {
        gameFonts().Reset();
        ResourcesPath() = savedResourcesPath_;
    }

    // The five fonts with their names, in the order start-up makes them.
    static std::vector<std::pair<std::string, std::shared_ptr<TBitmapFont>>> Fonts() {
        return {{"font13", gameFonts().BitMapFont13},
                {"font16", gameFonts().BitMapFont16},
                {"font20", gameFonts().BitMapFont20},
                {"font25", gameFonts().BitMapFont25},
                {"fontPrice", gameFonts().BitMapFontPrice}};
    }

private:
    const HostedFake hosted;
    const std::string savedResourcesPath_ = ResourcesPath();
};
