#pragma once

#include "gfx/sprite.hpp"

#include <functional>
#include <memory>
#include <string>

class TBitmapFont;
class TColor;
class TGameImage;
class TGameSound;
class TLabel;
class TMouseRepeat;
class TShadow;

namespace platform {
class Channel;
class Font;
} // namespace platform

// The clickable picture of the screens, dialogs and end-of-level menus: a sprite with normal, mouse-over,
// down and disabled pictures, a caption, a mouse-over and a click sound, a glow, a growth under the pointer,
// Enter and Space for an OK button and an optional mouse auto-repeat. Its owner runs Manage once per logic
// tick and reads Clicked and MouseOver after it. Every picture has its handle at the top-left corner, so
// x, y is the button's top-left corner.
class TButton : public TSprite {
public:
    using MouseOverFunction = std::function<int()>;

    inline static const std::string Ext = ".png";
    inline static const std::string SoundExt = ".wav";

    TButton();
    ~TButton() override;

    // A new button after Load with these names as one single picture. Empty sound names load no sound.
    static std::shared_ptr<TButton> CreateSpecial(const std::string& image, const std::string& imageMouseOver,
                                                  const std::string& soundMouseOver,
                                                  const std::string& soundClick);

    // Left edge centred on the logical screen, top edge at y; the caption moves along.
    int CentreX(int top) override;
    // 0 when nothing was drawn (inactive), else 1.
    int Draw() override;
    // The sprite's size from the normal picture and no click state.
    int Init() override;
    // Stops the own channels (only made without a channel pool) and drops them, the caption and the mouse
    // repeat; pictures and sounds stay.
    int Kill() override;

    // Clicked, the click animation, MouseOver and the glow back to nothing.
    virtual int ClearClick();
    // Tries a click; `second` marks the repeats of a mouse repeat. 1 when accepted, 0 when refused.
    virtual int Click(int second);
    virtual int FixedGlowOnMOActivate();
    // The picture folder: the menu folder with UseMenuPath, else the image folder.
    virtual std::string GetPath() const;
    // Names the button after the picture and loads its pictures and sounds; a missing file is fatal.
    virtual int Load(const std::string& image, const std::string& imageMouseOver,
                     const std::string& soundMouseOver, const std::string& soundClick, int cellWidth,
                     int cellHeight, int frames);
    virtual int LoadDisabled(const std::string& image);
    // Normal picture (a strip of `frames` cells from 2 on) and, when named, the mouse-over picture.
    virtual int LoadImages(const std::string& image, const std::string& imageMouseOver, int cellWidth,
                           int cellHeight, int frames);
    // The down picture, shown for `ms` milliseconds after each click.
    virtual int LoadMouseClick(const std::string& image, int ms);
    // One logic tick: hover, sounds, the click of a mouse press or an OK key, growth and the click
    // animation.
    virtual int Manage();
    virtual int ManageNoSound();
    // One shrinking step of the mouse-over growth.
    virtual int ManageScaleOnMO();
    virtual int MoveBy(float byX, float byY);
    virtual int MoveTo(float px, float py);
    virtual int PlayClick();
    virtual int PlayClick2();
    virtual int PlayMouseOver();
    // Makes the textures of all four pictures now, so no first hover or click stalls a frame.
    virtual int Precache();
    virtual int SetFixedGlowOnMO(float glow, float glowSpeed, int keepMouseOverPicture);
    virtual int SetAutoGlow(float lowest, float highest, float glowSpeed, int onMouseOver);
    // The caption, centred on the button as it stands now; the inverse colour is used under the pointer.
    virtual int SetupCaption(const std::string& text, std::shared_ptr<platform::Font> imageFont,
                             std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                             std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor);
    // The caption's colour, extra scale and shift while the down picture shows.
    virtual int SetupCaptionDown(std::shared_ptr<TColor> color, float scale, float offsetX, float offsetY);
    virtual int SetupMouseRepeat(int initialDelay, int repeatDelay);
    virtual int SetupScaleOnMO(float maximum, float upSpeed, float downSpeed);
    // A click by the program or a key, wherever the pointer is.
    virtual int SimulateClick();

    std::shared_ptr<TGameImage> ImageDisabled;
    std::shared_ptr<TGameImage> ImageMouseClick; // the down picture
    std::shared_ptr<TGameImage> ImageMouseOver;
    std::shared_ptr<TGameSound> SoundMouseOver;
    std::shared_ptr<TGameSound> SoundClick;
    std::shared_ptr<TGameSound> SoundClick2; // for the repeats of a mouse repeat, when set
    std::unique_ptr<TLabel> Caption;
    std::shared_ptr<TColor> CaptionDisabledColor; // none: a disabled caption keeps the current colour
    std::unique_ptr<TMouseRepeat> MouseRepeat;
    int Active = 1;           // 0: neither managed nor drawn (see AlwaysDraw)
    int AlwaysDraw = 0;       // drawn while inactive
    int Animated = 0;         // read by nothing
    int ClickDisabled = 1;    // a disabled button still hovers and clicks; 0 makes it inert
    int ClickWhenDown = 0;    // clicks are taken while the down picture shows
    int Disabled = 0;         // drawn with ImageDisabled
    int OKButton = 0;         // Enter clicks it wherever the pointer is
    int OKButtonUseSpace = 1; // and Space too
    int StayDown = 0;         // the down picture stays until ClearClick
    int UseGlowOnMO = 1;      // allows the glow pass over the mouse-over picture
    int UseMenuPath = 0;
    MouseOverFunction MouseOverUserFunction; // a non-zero answer counts the pointer as outside
    int Clicked = 0;
    int MouseOver = 0;
    int AutoGlowOnMO = 0;
    std::shared_ptr<TColor> CaptionDownColor;
    float CaptionDownScale = 1.0f;
    float CaptionDownOffsetX = 0.0f;
    float CaptionDownOffsetY = 0.0f;
    std::shared_ptr<platform::Channel> ChannelMouseOver; // own channels, only without a channel pool
    std::shared_ptr<platform::Channel> ChannelClick;
    int FixedGlowOnMO = 0;           // a steady glow under the pointer that fades once it leaves
    int FixedGlowOnMOUseMO = 0;      // the mouse-over picture stays while that glow fades
    float MouseClickCounter = 0.0f;  // logic ticks left of the down picture
    float MouseClickDuration = 0.0f; // logic ticks
    int NoSound = 0;
    int OldRoundedCoords = 0;  // the caption's RoundCoords, kept while a draw changes it
    float ScaleOnMOMax = 1.0f; // 1 switches the growth off
    float ScaleOnMO = 1.0f;
    float ScaleOnMOUpSpeed = 0.03f;   // per tick under the pointer
    float ScaleOnMODownSpeed = 0.01f; // per tick elsewhere

private:
    bool IsManaged() const;
    bool PointerOver() const;
    void ManageHover();
    void ManageOKKeys();
    int PlayOn(const std::shared_ptr<TGameSound>& sound, const std::shared_ptr<platform::Channel>& own);
    std::shared_ptr<TGameImage> LoadPicture(const std::string& image, int cellWidth, int cellHeight,
                                            int frames) const;
    // One state's picture: its shadow, the picture, then the glow pass over `glowPicture` when given.
    void DrawState(const TGameImage* picture, int cell, std::shared_ptr<TGameImage> glowPicture);
    // The caption of the mouse-over, disabled and normal states, in the colour already applied.
    void DrawCaption(float grown);
    void DrawCaptionDown(float grown);
};
