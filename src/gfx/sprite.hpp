#pragma once

#include "gfx/glow_mode.hpp"
#include "gfx/sine_counter.hpp"

#include <functional>
#include <memory>
#include <string>

class TColor;
class TGameImage;

// The base drawable of the game: a picture or frame strip on the logical screen with motion, a frame
// animation, timed scale and rotation, opacity, a tint, a glow pass and a drop shadow. Buttons, sliders
// and particles build on it; screen and dialog headers and the pause picture are plain sprites.
class TSprite {
public:
    // Called with the sprite when its frame animation reaches an end.
    using AnimStoppedHook = std::function<int(TSprite&)>;

    TSprite() = default;
    virtual ~TSprite() = default;
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    static std::unique_ptr<TSprite> Create(std::shared_ptr<TGameImage> image, float x, float y);
    // Loads ImagePath + file + ".png" with its handle at its centre; a non-zero centre flag puts the
    // sprite in the middle of the screen. A picture that cannot be loaded is fatal.
    static std::unique_ptr<TSprite> CreateFromFile(const std::string& file, float x, float y, int centre,
                                                   int flags);

    // Frame animation. Both checks return 1 when the counter stood at or past that end, after turning,
    // wrapping or parking it.
    virtual int AnimBoundsCheckLower();
    virtual int AnimBoundsCheckUpper();
    // Keeps the sprite's half-size box on the screen.
    virtual int BoundsCheck();
    // Handle at the picture's centre, sprite in the middle of the screen.
    virtual int Centre();
    virtual int CentreX(int y);
    virtual int ClearRotation();
    virtual int ClearScale();
    virtual int ClearTransformations();
    // One pass of the sprite with its scale, rotation, alpha and tint, which are put back afterwards; the
    // blend stays the caller's.
    virtual int DoDraw();
    // DoDraw, then the glow pass while a glow mode is on.
    virtual int Draw();
    // The sprite once more in light blend, tinted by glow x each factor, with `picture` in place of its own
    // when given; leaves the alpha blend and white. 0 for an invisible sprite, else 1.
    virtual int DrawLight(float glow, float red, float green, float blue,
                          std::shared_ptr<TGameImage> picture);
    virtual int DrawNormal();
    // As DrawNormal, at whole pixels.
    virtual int DrawRounded();
    // A pass of its own for a scrolled world; it does not look at `visible` and does not tint.
    virtual int DrawWithOffset();
    // The black silhouette of that frame of the picture at the shadow offset, when Shadow is on; the colour
    // is put back (the tint's when the sprite has one) and the alpha left at Alpha.
    virtual int DrawShadow(const TGameImage& picture, int frame, int scrolled);
    // The frame for the current animation counter, without the ImageFrame rule of the drawing.
    virtual int GetAnimFrame() const;
    // Takes the picture's unscaled sizes; nothing changes without a picture.
    virtual int GetSize();
    virtual float Height() const;
    virtual int Init();
    // Kills the attached sprite when KillAttachedSprite is 1, and lets go of it.
    virtual int Kill();
    // One logic tick of the frame animation; 1 in a tick in which an end was reached.
    virtual int ManageAnim();
    virtual int ManageGlow();
    virtual int ManageRotation();
    virtual int ManageScale();
    // Position by the velocity, then the velocity by the gravity.
    virtual int Move();
    virtual int MoveAttachedSprite();
    virtual int MoveDown();
    // Along the facing direction: 0 degrees up the screen, clockwise.
    virtual int MoveForward();
    virtual int MoveLeft();
    // As Move, on the stored original position.
    virtual int MoveOriginalCoords();
    virtual int MoveRight();
    virtual int MoveUp();
    // 1 when the sprite lies wholly outside the screen; the limits count as inside. Without a picture the
    // sprite counts as drawn from its top-left corner.
    virtual int OutOfBounds() const;
    virtual int RandomiseAnimPos();
    virtual int ScaleOriginalCoords();
    // GLOW_FADING fades, GLOW_PULSING pulses between lowest and highest at `speed` degrees a tick, any
    // other positive mode glows steadily.
    virtual int SetGlow(int mode, float glow, float speed, float lowest, float highest);
    virtual int SetImage(std::shared_ptr<TGameImage> picture);
    // Stored upper-cased; menus find their buttons by it.
    virtual int SetName(const std::string& text);
    virtual int SetPosition(float px, float py);
    // A `sy` of exactly 0 takes `sx` for both.
    virtual int SetScaleXY(float sx, float sy);
    virtual int SetShadow(int on, float offsetX, float offsetY, float alpha);
    virtual int SetupAnim(int frames, int ms, int counterDir, int reverse, int random, int pingPong,
                          int loop);
    // A non-zero loop turns for ever within 0..360 (from a random angle with `random`); else for ms.
    virtual int SetupRotation(float rotationSpeed, int ms, int loop, int random);
    virtual int SetupScale(float xSpeed, float ySpeed, int ms);
    virtual int Stop();
    // Back to the still picture: counter 0, one frame.
    virtual int StopAnim();
    virtual int StoreCentreCoords();
    virtual int StoreOriginalCoords();
    virtual float Width() const;

    std::string name;
    int active = 0; // for derived classes
    int visible = 1;
    float x = 0.0f; // where the picture's handle is drawn
    float y = 0.0f;
    float offx = 0.0f; // added to the drawing position while UseOffset is set
    float offy = 0.0f;
    int UseOffset = 0;
    float dx = 0.0f; // pixels per tick
    float dy = 0.0f;
    float xspeed = 0.0f; // steps of the four direction moves
    float yspeed = 0.0f;
    float speed = 0.0f; // along the facing direction
    float xgravity = 0.0f;
    float ygravity = 0.0f;
    int w = 0; // of one frame, unscaled
    int h = 0;
    float w2 = 0.0f;
    float h2 = 0.0f;
    std::shared_ptr<TGameImage> image;
    int RoundCoords = 0;
    int ImageFrame = 0;            // shown while AnimCounter is 0 or below
    std::shared_ptr<TColor> Color; // tint; its alpha plays no part
    int Shadow = 0;
    float ShadowX = 3.0f; // in screen pixels, neither scaled nor turned
    float ShadowY = 3.0f;
    float ShadowAlpha = 0.5f; // times Alpha
    int frame = 0;            // from the last ManageAnim
    int FramesTotal = 1;      // 1: no animation
    float AnimCounter = 0.0f; // ticks, 0..AnimLength
    int AnimLength = 1000;
    int AnimCounterDir = 0; // 0: a forward run counts down; 1: up
    int AnimReverse = 0;    // the counter runs against AnimCounterDir
    int PingPong = 0;
    float FrameLength = 0.0f;
    int Loop = 1;
    int LoopCount = 0; // loops left; 0 or less: endless
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    float BaseScaleX = 1.0f; // multiplied into the drawn scale
    float BaseScaleY = 1.0f;
    float ScaleXSpeed = 0.1f; // per tick of a scale run
    float ScaleYSpeed = 0.1f;
    float ScaleCounter = 0.0f; // ticks left of the scale run
    int ScaleLength = 1000;
    float Rotation = 0.0f;      // degrees, clockwise
    float RotationSpeed = 1.0f; // degrees per tick
    float RotationCounter = 0.0f;
    int RotationLength = 1000;
    int RotationLoop = 0;
    int UseAlpha = 1; // the sprite sets the alpha to Alpha while it draws
    float Alpha = 1.0f;
    int GlowMode = GLOW_NONE; // see glow_mode.hpp
    float Glow = 0.0f;
    float GlowSpeed = 0.0f;
    float GlowMin = 0.0f;
    float GlowMax = 1.0f;
    float GlowRange = 1.0f;
    TSineCounter GlowCounter;                      // angle of the pulse
    std::shared_ptr<TGameImage> AlternativeImage;  // drawn in place of image during a glow pass
    std::shared_ptr<TSineCounter> MiscSineCounter; // for derived classes
    float cx = 0.0f;
    float cy = 0.0f;
    AnimStoppedHook AnimStoppedFunction;
    float ox = 0.0f; // original position, scaled back into x, y by ScaleOriginalCoords
    float oy = 0.0f;
    std::shared_ptr<TSprite> AttachedSprite; // carried along and killed with this sprite
    int KillAttachedSprite = 1;

private:
    float ToTicks(int ms) const;
    int DrawnFrame() const;
    const TGameImage* Picture() const;
    void DrawPictureAt(const TGameImage* picture, int pictureFrame, float px, float py) const;
    int EndReached();
    void SetTransform() const;
    void ClearTransform() const;
};

// Whether the click tracker's pointer lies over the box of w x h from the sprite's position as its top-left
// corner; 0 for no sprite.
int vlCheckMouseOverButton(const TSprite* sprite);
