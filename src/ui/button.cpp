/*
 * Loads, updates and draws a clickable sprite. Manage moves the state on by one tick: the hover
 * step sets MouseOver, may call Click and changes the growth, then the OK keys may click too, and
 * last the counter of the down picture runs down. Draw turns that state into one picture, trying
 * down, mouse-over, disabled and normal in that order. Load ends in Init, so loading again also
 * clears the click state. Hit tests and drawing shift x and y for a moment and put them back
 * before they return.
 */
#include "ui/button.hpp"

#include "common/host_folders.hpp"
#include "common/host_input.hpp"
#include "common/host_sound.hpp"
#include "common/host_timing.hpp"
#include "common/images.hpp"
#include "common/input.hpp"
#include "common/mouse_record.hpp"
#include "common/screen_size.hpp"
#include "common/tick_delta.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/color.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "platform/audio_channel.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/key_table.hpp"
#include "resources/game_image.hpp"
#include "ui/label.hpp"
#include "ui/mouse_repeat.hpp"

#include <algorithm>
#include <utility>

TButton::TButton() = default;

TButton::~TButton() = default;

std::shared_ptr<TButton> TButton::CreateSpecial(const std::string& image, const std::string& imageMouseOver,
                                                const std::string& soundMouseOver,
                                                const std::string& soundClick) {
    auto button = std::make_shared<TButton>();
    button->Load(image, imageMouseOver, soundMouseOver, soundClick, 0, 0, 1);
    return button;
}

// Works in whole pixels, so an odd gap leaves its spare pixel on the right: a screen 800 wide and
// a button 101 wide give 349.
int TButton::CentreX(const int top) {
    return MoveTo(float((ScreenWidth - w) / 2), float(top));
}

int TButton::Init() {
    TSprite::Init();
    GetSize();
    return ClearClick();
}

int TButton::Kill() {
    // The same test as in Load: with a pool the button was given no channels of its own to stop.
    if (HostSound()->EffectChannels() == nullptr) {
        for (const auto& channel : {ChannelMouseOver, ChannelClick}) {
            if (channel) {
                channel->Stop();
            }
        }
    }
    ChannelMouseOver.reset();
    ChannelClick.reset();
    Caption.reset();
    MouseRepeat.reset();
    return 0;
}

// Leaves ScaleOnMO alone, so a button cleared while it is grown still shrinks step by step through
// ManageScaleOnMO.
int TButton::ClearClick() {
    Clicked = 0;
    MouseClickCounter = 0.0f;
    MouseOver = 0;
    Glow = 0.0f;
    return 0;
}

int TButton::Click(const int second) {
    const bool down = MouseClickCounter > 0.0f;
    // After a click with a down picture, further clicks are refused until the counter is back at
    // zero, unless ClickWhenDown is 1. With StayDown set that lasts until ClearClick.
    if (down && ClickWhenDown != 1) {
        return 0;
    }
    // Sounds only when Clicked rises from 0, so clicks accepted on successive ticks are heard once
    // though each is still accepted. A repeat without a SoundClick2 uses the first sound.
    if (Clicked == 0 && NoSound == 0) {
        if (second != 0 && SoundClick2) {
            PlayClick2();
        } else {
            PlayClick();
        }
    }
    Clicked = 1;
    // Without a down picture the counter is not started, so this click does not hold back the next
    // one.
    if (ImageMouseClick) {
        MouseClickCounter = MouseClickDuration;
    }
    return 1;
}

// Called again on each hovered tick, which keeps the glow steady until the pointer leaves. It does
// nothing while the down picture is counting.
int TButton::FixedGlowOnMOActivate() {
    if (FixedGlowOnMO == 1 && MouseClickCounter == 0.0f) {
        SetGlow(2, GlowMax, GlowSpeed, 0.0f, GlowMax);
    }
    return 0;
}

std::string TButton::GetPath() const {
    return UseMenuPath != 0 ? HostFolders()->MenuFolder() : HostFolders()->ImageFolder();
}

int TButton::Load(const std::string& picture, const std::string& pictureMouseOver,
                  const std::string& soundMouseOver, const std::string& soundClick, const int cellWidth,
                  const int cellHeight, const int frames) {
    SetName(picture);
    if (HostSound()->EffectChannels() == nullptr) {
        ChannelMouseOver = platform::AllocChannel();
        ChannelClick = platform::AllocChannel();
    }
    LoadImages(picture, pictureMouseOver, cellWidth, cellHeight, frames);
    // An empty name leaves the sound already set in place, so a reload can keep sounds that were
    // assigned from outside. The click sound follows the same rule.
    if (!soundMouseOver.empty()) {
        SoundMouseOver = TGameSound::Create(HostFolders()->SoundFolder() + soundMouseOver + SoundExt, 0);
    }
    if (!soundClick.empty()) {
        SoundClick = TGameSound::Create(HostFolders()->SoundFolder() + soundClick + SoundExt, 0);
    }
    return Init();
}

int TButton::LoadDisabled(const std::string& picture) {
    ImageDisabled = LoadPicture(picture, 0, 0, 1);
    return 0;
}

int TButton::LoadImages(const std::string& picture, const std::string& pictureMouseOver, const int cellWidth,
                        const int cellHeight, const int frames) {
    image = LoadPicture(picture, cellWidth, cellHeight, frames);
    // An empty name keeps the mouse-over picture of an earlier load; it does not clear it.
    if (!pictureMouseOver.empty()) {
        ImageMouseOver = LoadPicture(pictureMouseOver, cellWidth, cellHeight, frames);
    }
    return 0;
}

int TButton::LoadMouseClick(const std::string& picture, const int ms) {
    ImageMouseClick = LoadPicture(picture, 0, 0, 1);
    // Stored in logic ticks, because Manage takes Delta off the counter that Click starts from
    // this value.
    MouseClickDuration = HostTiming()->CalcAnimLength(ms);
    return 0;
}

int TButton::Manage() {
    if (IsManaged()) {
        ManageAnim();
        if (GlowMode > 0) {
            ManageGlow();
        }
        ManageHover();
        // Has to follow ManageHover, which clears Clicked when the pointer is elsewhere: the other
        // way round, a key click would be gone before the owner could read it.
        ManageOKKeys();
    } else {
        // An inactive or inert button loses hover and click at once, but its fixed glow and its
        // growth still run down, so neither freezes halfway.
        MouseOver = 0;
        Clicked = 0;
        if (FixedGlowOnMO == 1) {
            ManageGlow();
        }
        ManageScaleOnMO();
    }
    // Runs for unmanaged buttons too. It stops at exactly zero because the hover and glow steps
    // compare with 0: 0.4 ticks left and a Delta of 1 give 0, not -0.6.
    if (MouseClickCounter > 0.0f && StayDown == 0) {
        MouseClickCounter = std::max(0.0f, MouseClickCounter - Delta());
    }
    return 0;
}

// The flag is up for this one tick and silences hover and click sounds alike, while the state
// changes as usual. NoSound is 0 afterwards.
int TButton::ManageNoSound() {
    NoSound = 1;
    Manage();
    NoSound = 0;
    return 0;
}

int TButton::ManageScaleOnMO() {
    if (ScaleOnMO > 1.0f) {
        // Stops at 1, the resting size: with a speed of 0.01 and a Delta of 1, 1.015 goes to 1.005
        // and then to 1.
        ScaleOnMO = std::max(1.0f, ScaleOnMO - ScaleOnMODownSpeed * Delta());
    }
    return 0;
}

// MoveTo and CentreX both end here, which is what carries the caption along. Writing x or y
// directly leaves the caption behind.
int TButton::MoveBy(const float byX, const float byY) {
    x += byX;
    y += byY;
    if (Caption) {
        Caption->X += byX;
        Caption->Y += byY;
    }
    return 0;
}

int TButton::MoveTo(const float px, const float py) {
    // Turned into a shift so the caption keeps its distance: moving from 100 to 300 takes a
    // caption at 150 to 350.
    return MoveBy(px - x, py - y);
}

int TButton::PlayClick() {
    return PlayOn(SoundClick, ChannelClick);
}

int TButton::PlayClick2() {
    return PlayOn(SoundClick2, ChannelClick);
}

int TButton::PlayMouseOver() {
    return PlayOn(SoundMouseOver, ChannelMouseOver);
}

int TButton::Precache() {
    for (const auto& picture : {image, ImageMouseOver, ImageDisabled, ImageMouseClick}) {
        if (picture) {
            ccCreateFrames(picture->image.get());
        }
    }
    return 0;
}

// Only stores the settings; the glow itself begins in FixedGlowOnMOActivate, under the pointer or
// on a simulated click.
int TButton::SetFixedGlowOnMO(const float glow, const float glowSpeed, const int keepMouseOverPicture) {
    FixedGlowOnMO = 1;
    FixedGlowOnMOUseMO = keepMouseOverPicture;
    GlowMax = glow;
    GlowSpeed = glowSpeed;
    return 0;
}

// Sets the glow running at once, unlike SetFixedGlowOnMO. With onMouseOver set, it also covers the
// mouse-over picture, provided UseGlowOnMO allows it.
int TButton::SetAutoGlow(const float lowest, const float highest, const float glowSpeed,
                         const int onMouseOver) {
    SetGlow(3, highest, glowSpeed, lowest, highest);
    AutoGlowOnMO = onMouseOver;
    return 0;
}

int TButton::SetupCaption(const std::string& text, std::shared_ptr<platform::Font> imageFont,
                          std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                          std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor) {
    // Placed from the button's present position and size, so the button has to be loaded first;
    // later moves are passed on by MoveBy.
    Caption = TLabel::CreateSpecial(text, x + w2, y + h2, 1, 0, 0);
    Caption->CentreVertically = 1;
    // The qualified name calls the font's own Init, whatever Init the label itself has.
    Caption->TFont::Init(std::move(imageFont), std::move(color), std::move(shadow), 0, std::move(bitmapFont),
                         std::move(inverseColor), "");
    return 0;
}

// Shows only on a button with a down picture, since Click starts the counter only then.
int TButton::SetupCaptionDown(std::shared_ptr<TColor> color, const float scale, const float offsetX,
                              const float offsetY) {
    CaptionDownColor = std::move(color);
    CaptionDownScale = scale;
    CaptionDownOffsetX = offsetX;
    CaptionDownOffsetY = offsetY;
    return 0;
}

int TButton::SetupMouseRepeat(const int initialDelay, const int repeatDelay) {
    MouseRepeat = TMouseRepeat::Create(initialDelay, repeatDelay);
    return 0;
}

int TButton::SetupScaleOnMO(const float maximum, const float upSpeed, const float downSpeed) {
    ScaleOnMOMax = maximum;
    ScaleOnMOUpSpeed = upSpeed;
    ScaleOnMODownSpeed = downSpeed;
    return 0;
}

int TButton::SimulateClick() {
    // Has to come before Click, which may start the down counter, and while that runs the glow is
    // not activated.
    FixedGlowOnMOActivate();
    if (Click(0) == 1) {
        // Shows the hover look for a click made without the pointer. The next ManageHover clears
        // it again if the pointer is elsewhere.
        MouseOver = 1;
    }
    return 0;
}

int TButton::Draw() {
    if (Active == 0 && AlwaysDraw == 0) {
        return 0;
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    // Offset and growth are written into the sprite's own fields for the passes below, so the
    // resting values are kept here and put back at the end.
    const float savedX = x;
    const float savedY = y;
    const float savedScaleX = ScaleX;
    const float savedScaleY = ScaleY;
    x += offx;
    y += offy;
    if (UseAlpha != 0) {
        platform::SetAlpha(Alpha);
    }
    if (Caption) {
        // Saved on each draw, because the caption passes switch rounding off while the text is
        // scaled.
        OldRoundedCoords = Caption->RoundCoords;
        Caption->Alpha = Alpha;
    }
    const float s = ScaleOnMO;
    if (s > 1.0f) {
        // Grows about its centre; the glow pass draws through the sprite's own scale.
        platform::SetScale(s, s);
        // With w at 100 and s at 1.2, x moves left by 10, so the 120 pixels drawn stick out by 10
        // on either side.
        x += float(w) * (1.0f - s) / 2.0f;
        y += float(h) * (1.0f - s) / 2.0f;
        ScaleX = s;
        ScaleY = s;
    } else {
        platform::SetScale(ScaleX, ScaleY);
    }
    const bool glowing = GlowMode > 0 && Glow > 0.0f;
    // The down picture comes first, even on a disabled button that still takes clicks. A disabled
    // button that hovers likewise shows its mouse-over picture, if it has one, and not
    // ImageDisabled.
    if (MouseClickCounter > 0.0f) {
        DrawState(ImageMouseClick.get(), 0, glowing ? ImageMouseClick : nullptr);
        DrawCaptionDown(s);
    } else if ((MouseOver != 0 && ImageMouseOver) || (FixedGlowOnMOUseMO != 0 && glowing)) {
        // The mouse-over picture gets a glow pass only for a fixed glow or an automatic one that
        // was allowed there.
        const bool glowOver = glowing && (FixedGlowOnMO != 0 || AutoGlowOnMO != 0) && UseGlowOnMO != 0;
        DrawState(ImageMouseOver.get(), frame, glowOver ? ImageMouseOver : nullptr);
        if (Caption) {
            Caption->ApplyInverse();
            DrawCaption(s);
        }
    } else if (Disabled != 0) {
        DrawState(ImageDisabled.get(), 0, nullptr);
        if (Caption && CaptionDisabledColor) {
            CaptionDisabledColor->Apply();
        }
        DrawCaption(s);
    } else {
        DrawState(image.get(), frame, glowing ? image : nullptr);
        if (Caption) {
            Caption->Apply();
            DrawCaption(s);
        }
    }
    x = savedX;
    y = savedY;
    if (UseAlpha != 0) {
        platform::SetAlpha(1.0f);
    }
    ScaleX = savedScaleX;
    ScaleY = savedScaleY;
    platform::SetScale(1.0f, 1.0f);
    return 1;
}

bool TButton::IsManaged() const {
    // A Disabled value other than 0 or 1 makes the button inert whatever ClickDisabled says.
    return Active != 0 && (Disabled == 0 || (Disabled == 1 && ClickDisabled == 1));
}

bool TButton::PointerOver() const {
    const TMouseRecord& mouse = *HostInput()->MouseRecord();
    const float px = float(mouse.x);
    const float py = float(mouse.y);
    // Left and top edges count, right and bottom do not, so buttons that touch never share a
    // pixel: x at 100 and w at 50 cover 100 to 149. The growth is not counted, and offx, offy only
    // because ManageHover has added them.
    return x <= px && px < x + float(w) && y <= py && py < y + float(h);
}

void TButton::ManageHover() {
    const float savedX = x;
    const float savedY = y;
    x += offx;
    y += offy;
    // The user function is asked only when the pointer is inside.
    if (PointerOver() && (!MouseOverUserFunction || MouseOverUserFunction() == 0)) {
        // While the down picture shows, MouseOver keeps its value, so the mouse-over sound cannot
        // start in that time.
        if (MouseClickCounter == 0.0f) {
            if (MouseOver == 0 && NoSound == 0) {
                PlayMouseOver();
            }
            MouseOver = 1;
        }
        FixedGlowOnMOActivate();
        const int repeat = MouseRepeat ? MouseRepeat->GetButton() : 0;
        // Taking the presses makes one press click one button only.
        if (repeat != 0 || HostInput()->MouseRecord()->GetMh(1) != 0) {
            // A 2 from the mouse repeat marks a repeated click, which may have its own sound.
            Click(repeat == 2 ? 1 : 0);
        } else {
            // Ends a click after one tick unless another is taken, so the owner has to read
            // Clicked after each Manage.
            Clicked = 0;
        }
        if (ScaleOnMOMax > 1.0f) {
            // Stops at the maximum: with 1.05, a speed of 0.03 and a Delta of 1, the steps are
            // 1.03 and 1.05.
            ScaleOnMO = std::min(ScaleOnMOMax, ScaleOnMO + ScaleOnMOUpSpeed * Delta());
        }
    } else {
        MouseOver = 0;
        Clicked = 0;
        ManageScaleOnMO();
    }
    x = savedX;
    y = savedY;
}

void TButton::ManageOKKeys() {
    // Returning before the key tests leaves the key hits for a button that has the OK role.
    if (OKButton == 0) {
        return;
    }
    // Space is taken whenever Enter was not hit, even by a button that ignores it.
    if (KeyHit(platform::key::Return) != 0 || (KeyHit(platform::key::Space) != 0 && OKButtonUseSpace != 0)) {
        SimulateClick();
    }
}

// The button's own channel matters only without a pool; with one it may be null.
int TButton::PlayOn(const std::shared_ptr<TGameSound>& sound, const std::shared_ptr<platform::Channel>& own) {
    if (!sound) {
        return 0;
    }
    if (TChannelArray* const pool = HostSound()->EffectChannels()) {
        pool->PlayGameSound(*sound, nullptr, 1.0f, 0.0f);
    } else {
        sound->PlayInChannel(own, 0.0f);
    }
    return 0;
}

std::shared_ptr<TGameImage> TButton::LoadPicture(const std::string& picture, const int cellWidth,
                                                 const int cellHeight, const int frames) const {
    // UseMenuPath is read at each load through GetPath, so it has to be set before the pictures
    // are loaded.
    return TGameImage::CreateAuto(GetPath() + picture + Ext, cellWidth, cellHeight, 0, frames, -1, 0);
}

void TButton::DrawState(const TGameImage* picture, const int cell, std::shared_ptr<TGameImage> glowPicture) {
    // A state without a picture draws nothing here, but its caption is still drawn by the caller.
    if (picture == nullptr || !picture->image) {
        return;
    }
    DrawShadow(*picture, 0, 0);
    platform::DrawImage(*picture->image, x, y, cell);
    if (glowPicture) {
        DrawLight(Glow, 1.0f, 1.0f, 1.0f, std::move(glowPicture));
        if (UseAlpha != 0) {
            platform::SetAlpha(Alpha);
        }
    }
}

void TButton::DrawCaption(const float grown) {
    if (!Caption) {
        return;
    }
    if (grown > 1.0f) {
        platform::SetScale(grown, grown);
        Caption->RoundCoords = 0;
    }
    // The caption has its own position, which the shifted x and y of Draw do not reach, so the
    // offset is passed along.
    Caption->Draw(offx, offy, 0);
    if (grown > 1.0f) {
        Caption->RoundCoords = OldRoundedCoords;
    }
}

void TButton::DrawCaptionDown(const float grown) {
    if (!Caption) {
        return;
    }
    // Without a down colour the caption is drawn in whatever colour is current.
    if (CaptionDownColor) {
        CaptionDownColor->Apply();
    }
    const bool ownScale = CaptionDownScale != 1.0f;
    const bool unrounded = ownScale || grown > 1.0f;
    if (unrounded) {
        Caption->RoundCoords = 0;
    }
    float scale = CaptionDownScale;
    if (grown > 1.0f) {
        platform::SetScale(grown, grown);
        // An image font grows with the drawing scale, which ApplyScale replaces; a bitmap font does not.
        if (!Caption->BitmapFont) {
            // A down scale of 0.9 on a button grown to 1.1 gives an image font 0.99.
            scale *= grown;
        }
    }
    if (ownScale) {
        Caption->ApplyScale(scale);
    }
    // The shift grows with the button: 2 pixels become 2.2 at a growth of 1.1.
    Caption->Draw(offx + CaptionDownOffsetX * grown, offy + CaptionDownOffsetY * grown, 0);
    // Restored only after its own ApplyScale: a shared bitmap font must not get a scale saved by an
    // earlier draw.
    if (ownScale) {
        Caption->RestoreScale();
    }
    if (unrounded) {
        Caption->RoundCoords = OldRoundedCoords;
    }
}
