#pragma once

#include <memory>
#include <string>

class TAnimation;
class TBitmapFont;
class TColor;
class TGameChannel;
class TGameImage;
class TGameSound;
class TLabel;
class TMenu;
class TShadow;
class TSprite;

namespace platform {
class Font;
class Image;
} // namespace platform

// The base of every modal dialog: a box (a background picture, or a rectangle in the dialog colour) with a
// caption, an optional text header, header sprite and two free pictures, a button menu and optional slide
// and fade transitions. It has no loop of its own: the owner Starts it, runs Manage once per logic tick
// and Draw once per frame, and drops it once Manage gives the close result. While it is active it owns the
// Escape key (the game's IgnoreEscapeKey is 1). Positions of the caption, text header, pictures and menu
// are screen coordinates; every drawing adds the slide offset.
class TDialog {
public:
    TDialog();
    virtual ~TDialog();
    TDialog(const TDialog&) = delete;
    TDialog& operator=(const TDialog&) = delete;

    // The caption as a centred white label, the background, the grey box colour, the size (a width other
    // than 0 fixes it and wraps the caption to it) and the position.
    virtual int Init(const std::string& caption, std::shared_ptr<platform::Image> background, int width,
                     int height, int left, int top);
    // Lays the dialog out, takes the Escape key and opens it. A second Start on an open dialog keeps the
    // Escape flag it found the first time, so closing still gives the owner's value back.
    virtual int Start();
    // The caption's font style; then the layout and the menu are worked out again.
    virtual int SetupCaption(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                             std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont);
    // A second, centred text at (left, top); the layout never moves it.
    virtual int SetupTextHeader(const std::string& text, std::shared_ptr<platform::Font> imageFont,
                                std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                                std::shared_ptr<TBitmapFont> bitmapFont, int left, int top,
                                int centreVertically);
    // Direction 0 none, 1 top, 2 right, 3 bottom, 4 left, 5 one of them at random; sine eases the slide.
    virtual int SetSlide(int direction, int sine);
    // Lengths of 0 leave that transition out; the opening one starts at once.
    virtual int SetTransitions(int openMs, int closeMs, float dim, int fade, int direction, int sine);
    virtual int CalcAll();
    // The size from the background picture, or from the caption and Border; the caption wrapped to a fixed
    // width; then CalcXY.
    virtual int CalcSize();
    // Centres the dialog on the logical screen while Centre is 1.
    virtual int CalcXY();
    // The slide offset of the running transition.
    virtual int CalcOffset();
    virtual int CaptionGetCentredX();
    // The header sprite at (px, py) from ImagePath + name + Ext, centre handle. A missing picture is fatal.
    virtual int HeaderLoad(const std::string& name, float px, float py);
    // Places the caption: centred across the dialog, at the top border or centred down it.
    virtual int SetLabelsXY();
    // The base only brings the menu's buttons up to date silently; the concrete dialogs place the menu.
    virtual int MenuPosition();
    // The left edge at which the menu stands centred in the dialog.
    virtual int MenuGetCentredX();
    virtual int Manage();
    // One logic tick of transitions and menu: 0 while inactive, else 1.
    virtual int ManageCore();
    // 1 on the tick on which the closing transition ends and the dialog finishes.
    virtual int ManageTransitions();
    // 0 while inactive (nothing is drawn), else 1.
    virtual int Draw();
    virtual int SetAlphas(float alpha);
    // A fixed width with the caption wrapped at `width` pixels, from the next CalcSize on.
    virtual int SetWordWrap(int width);
    // The light top and left edges at half the alpha.
    virtual int DoDrawHighlight(float alpha);
    // Finishes the dialog with the result at once (and returns it), or starts the closing transition and
    // returns 0.
    virtual int Close(int result);
    // Inactive, the Escape flag given back (unless ReenableEscapeKey is 0), CloseResult set.
    virtual int Finalise();
    // Drops the dialog's parts; an active dialog is finalised first so the Escape key goes back. The
    // caption cannot be drawn afterwards, so Kill is the last call on a dialog.
    virtual int Kill();

    std::unique_ptr<TLabel> Caption;
    std::shared_ptr<platform::Image> Background; // gives the size; drawn by its top-left corner
    int Active = 0;
    int Disabled = 0;                // the menu takes no input, only its fixed glows run
    std::shared_ptr<TShadow> Shadow; // of the background picture or box
    int DrawHighlight = 1;
    int w = 0;
    int h = 0;
    int x = 0; // top-left corner
    int y = 0;
    int Border = 20;
    std::shared_ptr<TColor> DialogColor; // of the box when there is no background picture
    std::unique_ptr<TMenu> Menu;
    int MenuShow = 1;
    int Centre = 1;
    int FixedWidth = 0;
    int WordWrapWidth = 0; // above 0: the caption's wrap width, whatever the dialog's width
    int ReenableEscapeKey = 1;
    int OldIgnoreEscapeKey = 0; // the game's Escape flag as Start found it
    int CaptionOX = 0;          // an explicit caption position, used when either is not 0
    int CaptionOY = 0;
    int CaptionOffsetX = 0;
    int CaptionOffsetY = 0;
    int CaptionCentreVert = 0;
    int MenuOX = 0; // an explicit menu position, used when either is not 0
    int MenuOY = 0;
    std::unique_ptr<TSprite> Header;
    std::string Ext = ".png";
    std::unique_ptr<TLabel> TextHeader;
    std::shared_ptr<TGameImage> Picture; // assigned by the owner
    int PictureX = 0;
    int PictureY = 0;
    float PictureScale = 1.0f;
    float PictureAngle = 0.0f;
    std::shared_ptr<TShadow> PictureShadow;
    std::shared_ptr<TGameImage> Picture2;
    int Picture2X = 0;
    int Picture2Y = 0;
    float Picture2Scale = 1.0f;
    float Picture2Angle = 0.0f;
    std::shared_ptr<TShadow> Picture2Shadow;
    std::unique_ptr<TAnimation> TransitionIn;
    std::unique_ptr<TAnimation> TransitionOut;
    int Transitioning = 0;      // 0 none, 1 opening, 2 closing
    float DimBackground = 0.0f; // alpha of the black veil over the screen behind
    int FadeDialog = 0;         // the dialog's alpha follows the transitions
    int CloseResultTemp = 0;
    int CloseResult = 0;                       // 0 until the dialog has closed
    std::shared_ptr<TGameChannel> FadeChannel; // of the activation sound, faded out on closing
    int Slide = 0;
    int SlideSine = 0;
    int SlideExtra = 0; // pixels beyond the screen edge
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    float Alpha = 1.0f;
    std::shared_ptr<TGameSound> ActivateSound;
    std::shared_ptr<TGameSound> SlideInSound;
    std::shared_ptr<TGameSound> SlideOutSound;

private:
    void RoundLabels();
    void FadeOutActivateSound(float ratio);
    void DrawBox();
    void DrawPicture(const TGameImage& picture, int px, int py, float scale, float angle,
                     const std::shared_ptr<TShadow>& shadow);
};
