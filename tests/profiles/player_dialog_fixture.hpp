#pragma once

#include "common/errors.hpp"
#include "common/game_values.hpp"
#include "common/input.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_text.hpp"
#include "ui/button.hpp"
#include "ui/dialog_fixture.hpp"
#include "ui/menu.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The player dialogs' world: the ready-made dialogs' world with the game's own pictures for the prompt
// ("entername", 400 x 200) and the player dialog ("manager", 500 x 400, with the glass over its list and
// the lines beside its caption) and its buttons (80 x 40), the profiles folder in a writable folder of
// its own, the shipped text table, three levels and no current player. Every global it touches is put
// back afterwards.
class PlayerDialogFixture : public ReadyDialogFixture {
protected:
    PlayerDialogFixture() {
        WritePicture("entername", 400, 200, "data/graphics/");
        WritePicture("manager", 500, 400, "data/graphics/");
        WritePicture("managerframe", 436, 288, "data/graphics/");
        WritePicture("managerheader", 500, 64, "data/graphics/");
        for (const char* name : {"create", "delete", "cancel"}) {
            WritePicture(name, 80, 40);
            WritePicture(std::string(name) + "mo", 80, 40);
        }
        game->SubPath = writable.Root() + "/";
        game->ProfilePath = writable.Path("profiles/");
        game->TextPath = std::string(GLASSFALL_SOURCE_DIR) + "/data/text/";
        game->BlockKeys = 0;
        errorState().ccErrorPath = game->SubPath;
        std::filesystem::create_directories(game->ProfilePath);
        GameText() = VLGameText::Create("gametext.txt", 0);
        gameNumLevels() = 3;
        currentProfile = nullptr;
    }
    ~PlayerDialogFixture() override {
        currentProfile = savedProfile_;
        gameNumLevels() = savedLevels_;
        GameText() = std::move(savedText_);
    }

    static std::string Text(const std::string& key) { return GameText()->FindString(key); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(writable.Path(name)); }
    // The profiles folder's entries, sorted.
    std::vector<std::string> Profiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writable.Path("profiles"))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Each character typed in a logic tick of its own, the dialog run after each.
    template <typename Dialog> static void Type(Dialog& dialog, const std::u32string& text) {
        for (const char32_t c : text) {
            ccPutChar(int(c));
            dialog.Manage();
        }
    }
    // A key hit in a tick of its own; the dialog's result in that tick.
    template <typename Dialog> static int Hit(Dialog& dialog, const int key) {
        ccPutKeyDown(key);
        const int result = dialog.Manage();
        FlushKeys();
        return result;
    }
    // A left click on the named button in a tick of its own; the dialog's result in that tick.
    template <typename Dialog> static int Click(Dialog& dialog, TMenu& menu, const std::string& name) {
        const TButton& button = *menu.FindButton(name);
        Point(int(button.x) + 10, int(button.y) + 10);
        Press(1);
        const int result = dialog.Manage();
        Point(0, 0);
        return result;
    }

    TempFolder writable; // the game's writable folder, apart from its data

private:
    const std::shared_ptr<VLProfile> savedProfile_ = currentProfile;
    const int savedLevels_ = gameNumLevels();
    std::unique_ptr<VLGameText> savedText_ = std::move(GameText());
};
