/*
 * Builds the name prompt in one pass over a text input dialog: the field's typing rules, then the
 * buttons and looks, then the checks for OK. The typing rules drop unsuitable characters early,
 * while CheckPlayerName judges the whole name, which no test of single characters can do. The
 * caller gets sole ownership of a prompt that still has to be started.
 */
#include "profiles/enter_name_prompt.hpp"

#include "common/host_folders.hpp"
#include "common/host_timing.hpp"
#include "common/images.hpp"
#include "common/shadow.hpp"
#include "gfx/color.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"
#include "profiles/player_files.hpp"
#include "profiles/players.hpp"
#include "resources/game_text.hpp"
#include "ui/dialog_factories.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/image_fonts.hpp"
#include "ui/text_input.hpp"
#include "ui/text_input_dialog.hpp"

#include <utility>

namespace {

constexpr int kTextGap = 11;
constexpr int kButtonGap = 50;
constexpr int kBoxBorderH = 90;
constexpr int kDefaultFlags = -1;

std::shared_ptr<TColor> White() {
    return TColor::Create(255, 255, 255, 1.0f);
}

std::shared_ptr<TShadow> TextShadow() {
    return TShadow::Create(1.0f, 1.0f, 0.6f);
}

} // namespace

std::unique_ptr<TDialogTextInput> EnterNamePrompt(const int withCancel) {
    HostTiming()->ResetLogicScheduler();
    auto background = ccLoadBitmap(HostFolders()->ImageFolder() + "entername.png", kDefaultFlags);
    auto prompt = TDialogTextInput::Create(GameText()->FindString("Enter Name"), "", PLAYER_NAME_LIMIT,
                                           std::move(background), 0, 0, 0, 0);
    TTextInput& field = *prompt->TextInput;
    field.AllowExtendedChars = 1;
    field.MakeCharsFileNameSafe();
    // Appended to the banned characters, so the field refuses the name rule's characters as well
    // as those unsafe in file names.
    field.BannedChars += vlExtraNameRefusedChars();
    // The same per-character test that vlIsDrawableName applies to a whole name.
    field.Drawable = vlIsDrawableNameChar;
    prompt->Gap = kTextGap;
    // The buttons come before the text's set-up, which leaves Escape to a prompt without "Cancel".
    prompt->MenuCreate(withCancel, kButtonGap);
    prompt->DrawHighlight = 0;
    prompt->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    prompt->SetupCaption(FontCalibri20, White(), TextShadow(), nullptr);
    prompt->SetupText(FontCalibri20, White(), TextShadow(), 0, nullptr);
    prompt->BoxBorderH = kBoxBorderH;
    prompt->TrimSpaceAtEnds = 1;
    prompt->ErrorCheckFunc = CheckPlayerName;
    prompt->ErrorDialogFunc = vlErrorDialog;
    HostTiming()->ResetLogicScheduler();
    return prompt;
}

// Walks the refused characters in their own order and keeps those absent from the file-name-unsafe
// set; the result is empty when that set covers them all.
std::string vlExtraNameRefusedChars() {
    std::string extra;
    for (const char refused : PLAYER_NAME_REFUSED) {
        if (TTextInput::FileNameUnsafeChars.find(refused) == std::string::npos) {
            extra += refused;
        }
    }
    return extra;
}
