/*
 * Builds ready-made dialogs and hands each to the caller, who owns it and must run it. A builder
 * creates the dialog with its menu, styles the box and the caption, starts it and then restarts
 * the logic scheduler. The picture dialogs share their styling and opening helpers and vary in
 * picture, colour and buttons, while MakeDialogOK runs its own sequence because it moves the
 * button and the caption after Start.
 */
#include "ui/dialog_factories.hpp"

#include "common/host_timing.hpp"
#include "common/input.hpp"
#include "common/shadow.hpp"
#include "gfx/color.hpp"
#include "platform/font.hpp"
#include "resources/game_image.hpp"
#include "resources/image_bank.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/image_fonts.hpp"
#include "ui/label.hpp"

#include <utility>

namespace {

constexpr float kBoxShadowOffset = 3.0f;
constexpr float kBoxShadowAlpha = 0.4f;
constexpr int kFixedMenuTop = 400;
constexpr float kFixedCaptionTop = 350.0f;

struct TCaptionColor {
    int red;
    int green;
    int blue;
};

constexpr TCaptionColor kWhite{255, 255, 255};
constexpr TCaptionColor kRed{255, 0, 0};
constexpr TCaptionColor kDarkRed{55, 0, 0};

// The picture of a dialog from the image bank; a missing one is fatal in the bank's look-up.
std::shared_ptr<platform::Image> BankPicture(const std::string& name) {
    const std::shared_ptr<TGameImage> picture = images()->Find(name);
    return picture ? picture->image : nullptr;
}

void StyleBox(TDialog& dialog) {
    dialog.DrawHighlight = 0;
    dialog.Shadow = TShadow::Create(kBoxShadowOffset, kBoxShadowOffset, kBoxShadowAlpha);
}

std::shared_ptr<TColor> CaptionColor(const TCaptionColor color) {
    return TColor::Create(color.red, color.green, color.blue, 1.0f);
}

// The caption of the dialogs on a picture, with its light drop shadow.
void StylePictureDialog(TDialog& dialog, const TCaptionColor color) {
    StyleBox(dialog);
    dialog.SetupCaption(FontCalibri20, CaptionColor(color), TShadow::Create(1.0f, 1.0f, 0.6f), nullptr);
}

template <typename Dialog> std::unique_ptr<Dialog> Opened(std::unique_ptr<Dialog> dialog) {
    dialog->Start();
    // Building the dialog may have taken a while; that time is not to be caught up as logic ticks.
    HostTiming()->ResetLogicScheduler();
    return dialog;
}

std::unique_ptr<TDialogOK> OKOnPicture(const std::string& text, const std::string& picture,
                                       const TCaptionColor color) {
    // Width 0 leaves the size to the picture, and the position of 0 is replaced by centring
    // because Centre stays 1.
    auto dialog = TDialogOK::Create(text, BankPicture(picture), 0, 0, 0);
    StylePictureDialog(*dialog, color);
    return Opened(std::move(dialog));
}

} // namespace

std::unique_ptr<TDialogOK> vlErrorDialog(const std::string& text) {
    return OKOnPicture(text, "inputlong", kRed);
}

std::unique_ptr<TDialogOK> vlMakeDialogOK(const std::string& text) {
    return OKOnPicture(text, "input", kWhite);
}

std::unique_ptr<TDialogOK> vlMakeLongDialogOK(const std::string& text) {
    return OKOnPicture(text, "inputlong", kWhite);
}

std::unique_ptr<TDialogYesNo> vlMakeDialogYesNo(const std::string& text) {
    // The key that asked the question must not answer it.
    FlushKeys();
    // The last two arguments ask for the menu at once and set a gap of 50 between the two buttons.
    auto dialog = TDialogYesNo::Create(text, BankPicture("inputlong"), 0, 0, 0, 1, 50);
    StylePictureDialog(*dialog, kWhite);
    return Opened(std::move(dialog));
}

std::unique_ptr<TDialogOK> MakeDialogOK(const std::string& text) {
    auto dialog = TDialogOK::Create(text, nullptr, 0, 0, 0);
    StyleBox(*dialog);
    dialog->SetupCaption(FontCalibri20, CaptionColor(kDarkRed), nullptr, nullptr);
    dialog->Start();
    // Needs the layout that Start has made. Both coordinates are set, since one value other than 0
    // makes the pair explicit and a MenuOX left at 0 would put the button at the screen's left
    // edge.
    dialog->MenuOX = dialog->MenuGetCentredX();
    dialog->MenuOY = kFixedMenuTop;
    // Replaces the menu from Create with an equal one, now placed at MenuOX, MenuOY.
    dialog->MenuCreate();
    // Written after the last layout step here, since placing the labels again could overwrite it.
    dialog->Caption->Y = kFixedCaptionTop;
    HostTiming()->ResetLogicScheduler();
    return dialog;
}

std::unique_ptr<TDialogOK> ErrorDialog(const std::string& text) {
    return MakeDialogOK(text);
}
