/*
 * Builds two name-entry dialogs from one recipe. Each public function fills a TPromptStyle with
 * what is particular to it, and BuildPrompt creates the dialog and applies the fonts, gaps and
 * shadows that both share.
 */
#include "unused/ui/name_prompts.hpp"

#include "common/host_timing.hpp"
#include "common/shadow.hpp"
#include "gfx/color.hpp"
#include "platform/font.hpp"
#include "resources/game_image.hpp"
#include "resources/image_bank.hpp"
#include "ui/image_fonts.hpp"
#include "ui/text_input.hpp"
#include "ui/text_input_dialog.hpp"

namespace {

// What sets one prompt apart from the other.
struct TPromptStyle {
    // Both callers fill this struct by position, so a field added or moved here must be matched in
    // their brace lists.
    std::string caption;
    std::string picture;
    int maxLength;
    int allowNull;
    int boxBorderH;
    std::string bannedChars;
};

constexpr int kButtonGap = 50;
constexpr int kTextGap = 11;

// Asked for anew at each use because a TColor can be changed: with one shared object, a new alpha
// on the caption would reach the text and the dots too.
std::shared_ptr<TColor> White() {
    return TColor::Create(255, 255, 255, 1.0f);
}

std::shared_ptr<TShadow> TextShadow() {
    return TShadow::Create(1.0f, 1.0f, 0.6f);
}

std::shared_ptr<TDialogTextInput> BuildPrompt(const int withCancel, const TPromptStyle& style) {
    HostTiming()->ResetLogicScheduler();
    auto dialog = TDialogTextInput::Create(style.caption, "", style.maxLength,
                                           images()->Find(style.picture)->image, 0, 0, 0, 0);
    dialog->AllowNull = style.allowNull;
    dialog->DrawHighlight = 0;
    dialog->Gap = kTextGap;
    dialog->MenuCreate(withCancel, kButtonGap);
    dialog->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    dialog->SetupCaption(FontCalibri20, White(), TextShadow(), nullptr);
    dialog->SetupText(FontCalibri20, White(), TextShadow(), 0, nullptr);
    dialog->BoxBorderH = style.boxBorderH;
    TTextInput& field = *dialog->TextInput;
    field.DotCol = White();
    field.AllowExtendedChars = 1;
    field.BannedChars = style.bannedChars;
    // Comes last, so that the dialog's creation and set-up all lie before this reset.
    HostTiming()->ResetLogicScheduler();
    return dialog;
}

} // namespace

std::shared_ptr<TDialogTextInput> vlEnterHighscoreNamePrompt(const int withCancel, const int score,
                                                             const std::string& text) {
    // The text brings its own trailing space: "You scored " with 250 gives "You scored 250!".
    return BuildPrompt(withCancel, {text + std::to_string(score) + "!", "inputlong", 13, 1, 80, ""});
}

std::shared_ptr<TDialogTextInput> vlEnterSaveGameNamePrompt(const int withCancel,
                                                            const std::string& caption) {
    // The file-name-unsafe characters but for the last four, which the saves' names may hold.
    const std::string banned = TTextInput::FileNameUnsafeChars.substr(0, 11);
    // The banned set is cut by position, so reordering FileNameUnsafeChars would change what a
    // save name may hold.
    return BuildPrompt(withCancel, {caption, "input", 14, 0, 40, banned});
}
