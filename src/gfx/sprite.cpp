/*
 * Moves, animates, turns, scales and draws a picture at a position. Move and the Manage functions
 * are separate steps, each scaled by Delta, which the owner calls in a logic tick as needed; the
 * drawing functions then read the state they leave. A draw sets the platform's global scale,
 * rotation and alpha, puts the shadow under the picture and sets the globals back to neutral, so
 * nothing carries over to the next sprite. The Setup functions take milliseconds and store ticks.
 */
#include "gfx/sprite.hpp"

#include "common/host_display.hpp"
#include "common/host_folders.hpp"
#include "common/host_timing.hpp"
#include "common/input.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/tick_delta.hpp"
#include "gfx/color.hpp"
#include "platform/draw.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "resources/game_image.hpp"

#include <cmath>

namespace {

// The counter value at which an ended count-down run rests: still on its last frame, not on ImageFrame.
constexpr float kParkedCounter = 0.01f;

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so a sprite crossing zero keeps
// even steps.
float RoundedCoordinate(const float value) {
    return std::floor(value + 0.5f);
}

} // namespace

std::unique_ptr<TSprite> TSprite::Create(std::shared_ptr<TGameImage> image, const float x, const float y) {
    auto sprite = std::make_unique<TSprite>();
    sprite->SetImage(std::move(image));
    sprite->x = x;
    sprite->y = y;
    return sprite;
}

std::unique_ptr<TSprite> TSprite::CreateFromFile(const std::string& file, const float x, const float y,
                                                 const int centre, const int flags) {
    auto sprite = Create(TGameImage::Create(HostFolders()->ImageFolder() + file + ".png", flags, 1), x, y);
    if (centre != 0) {
        sprite->SetPosition(float(ScreenWidth / 2), float(ScreenHeight / 2));
    }
    return sprite;
}

// Handles a counter that has run down to 0 or below. Returns 1 when an end was reached, which
// ManageAnim passes on.
int TSprite::AnimBoundsCheckLower() {
    if (AnimCounter > 0.0f) {
        return 0;
    }
    if (PingPong != 0) {
        // Turns back one frame in, so the end frame is not shown twice: with frames of 10 ticks,
        // -0.5 becomes 10.5, inside the second frame.
        AnimCounter = FrameLength - AnimCounter;
        // A counting-up animation turns at its ends too, instead of holding there.
        AnimReverse = AnimCounterDir == 1 ? 0 : 1;
        // A counter of 0 would make DrawnFrame show ImageFrame instead of an animation frame.
        if (AnimCounter == 0.0f) {
            AnimCounter = kParkedCounter;
        }
        return 1;
    }
    if (Loop == 0) {
        AnimCounter = kParkedCounter;
        return EndReached();
    }
    // A LoopCount of 0 loops without end. With 2, the first end wraps and leaves 1, and the second
    // stops the animation. That last end returns 1 without calling the hook; the hook follows from
    // the branch above when the next step passes the end again.
    if (LoopCount > 0 && --LoopCount == 0) {
        Loop = 0;
        AnimCounter = kParkedCounter;
        return 1;
    }
    AnimCounter += float(AnimLength);
    return EndReached();
}

int TSprite::AnimBoundsCheckUpper() {
    if (AnimCounter < float(AnimLength)) {
        return 0;
    }
    if (PingPong != 0) {
        // The mirror image of the lower turn: 40 ticks in 4 frames with the counter at 40.5 gives
        // 80 - 40.5 - 10 = 29.5, inside the third frame, so the last is not repeated.
        AnimCounter = 2.0f * float(AnimLength) - AnimCounter - FrameLength;
        AnimReverse = AnimCounterDir == 1 ? 1 : 0;
        return 1;
    }
    if (Loop == 0) {
        AnimCounter = float(AnimLength);
        return EndReached();
    }
    if (LoopCount > 0 && --LoopCount == 0) {
        Loop = 0;
        AnimCounter = float(AnimLength);
        return 1;
    }
    // Subtracting the length keeps the overshoot, so the loop's pace does not depend on tick
    // length.
    AnimCounter -= float(AnimLength);
    return EndReached();
}

// Takes x and y as the sprite's centre and uses the unscaled half sizes: on a screen 800 wide, a
// w2 of 20 allows x from 20 to 780.
int TSprite::BoundsCheck() {
    if (x < w2) {
        x = w2;
    } else if (x > float(ScreenWidth) - w2) {
        x = float(ScreenWidth) - w2;
    }
    if (y < h2) {
        y = h2;
    } else if (y > float(ScreenHeight) - h2) {
        y = float(ScreenHeight) - h2;
    }
    return 0;
}

int TSprite::Centre() {
    return CentreX(ScreenHeight / 2);
}

int TSprite::CentreX(const int py) {
    if (image) {
        // The handle is set on the shared image, so it holds for other sprites using the same
        // picture too.
        image->MidHandle(1);
    }
    x = float(ScreenWidth / 2);
    y = float(py);
    return 0;
}

int TSprite::ClearRotation() {
    Rotation = 0.0f;
    return 0;
}

int TSprite::ClearScale() {
    ScaleX = 1.0f;
    ScaleY = 1.0f;
    return 0;
}

int TSprite::ClearTransformations() {
    ClearScale();
    ClearRotation();
    return 0;
}

int TSprite::DoDraw() {
    if (visible == 0) {
        return 0;
    }
    SetTransform();
    if (Color) {
        // The colour goes on without its alpha, so the alpha set by SetTransform stays in force.
        Color->ApplyNoAlpha();
    }
    if (RoundCoords != 0) {
        DrawRounded();
    } else {
        DrawNormal();
    }
    ClearTransform();
    // Without a Color nothing is reset, and the caller's colour holds throughout; DrawLight
    // depends on this for its tint.
    if (Color) {
        platform::SetColor(255, 255, 255);
    }
    return 0;
}

int TSprite::Draw() {
    DoDraw();
    if (GlowMode > GLOW_NONE) {
        DrawLight(Glow, 1.0f, 1.0f, 1.0f, nullptr);
    }
    return 0;
}

int TSprite::DrawLight(const float glow, const float red, const float green, const float blue,
                       std::shared_ptr<TGameImage> picture) {
    if (visible == 0) {
        return 0;
    }
    platform::SetBlend(platform::BlendMode::Light);
    platform::SetColor(ccTrunc(255.0f * glow * red), ccTrunc(255.0f * glow * green),
                       ccTrunc(255.0f * glow * blue));
    // Held just for this one draw, in which Picture prefers it to the sprite's image; null draws
    // the sprite's own picture as light.
    AlternativeImage = std::move(picture);
    DoDraw();
    AlternativeImage.reset();
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetColor(255, 255, 255);
    return 1;
}

int TSprite::DrawNormal() {
    const TGameImage* picture = Picture();
    const int shown = DrawnFrame();
    if (picture != nullptr) {
        DrawShadow(*picture, shown, 0);
    }
    if (UseOffset != 0) {
        DrawPictureAt(picture, shown, x + offx, y + offy);
    } else {
        DrawPictureAt(picture, shown, x, y);
    }
    return 0;
}

int TSprite::DrawRounded() {
    const TGameImage* picture = Picture();
    const int shown = DrawnFrame();
    if (picture != nullptr) {
        DrawShadow(*picture, shown, 0);
    }
    // Offset first, rounding second: 10.3 plus 0.4 is drawn at 11, while rounding the parts
    // separately would give 10.
    const float px = UseOffset != 0 ? x + offx : x;
    const float py = UseOffset != 0 ? y + offy : y;
    DrawPictureAt(picture, shown, RoundedCoordinate(px), RoundedCoordinate(py));
    return 0;
}

// Draws at the scrolled position without going through DoDraw, so visible and RoundCoords have no
// effect here.
int TSprite::DrawWithOffset() {
    SetTransform();
    const TGameImage* picture = Picture();
    const int shown = DrawnFrame();
    if (picture != nullptr) {
        DrawShadow(*picture, shown, 1);
    }
    float px = x - HostDisplay()->ScrollOffsetX();
    float py = y - HostDisplay()->ScrollOffsetY();
    if (UseOffset != 0) {
        px += offx;
        py += offy;
    }
    DrawPictureAt(picture, shown, px, py);
    ClearTransform();
    return 0;
}

int TSprite::DrawShadow(const TGameImage& picture, const int pictureFrame, const int scrolled) {
    if (Shadow == 0) {
        return 0;
    }
    // Remembered so that a tint set by the caller, as in DrawLight, still applies to the picture
    // after the black shadow.
    const platform::Rgb before = platform::GetColor();
    platform::SetColor(0, 0, 0);
    // The shadow fades along with its sprite: a ShadowAlpha of 0.5 at an Alpha of 0.4 gives 0.2.
    platform::SetAlpha(ShadowAlpha * Alpha);
    float px = x + ShadowX;
    float py = y + ShadowY;
    if (UseOffset != 0) {
        px += offx;
        py += offy;
    }
    if (scrolled != 0) {
        px -= HostDisplay()->ScrollOffsetX();
        py -= HostDisplay()->ScrollOffsetY();
    }
    DrawPictureAt(&picture, pictureFrame, px, py);
    if (Color) {
        Color->ApplyNoAlpha();
    } else {
        platform::SetColor(before.red, before.green, before.blue);
    }
    platform::SetAlpha(Alpha);
    return 0;
}

int TSprite::GetAnimFrame() const {
    return ccCalcAnimFrame(AnimCounter, AnimLength, FramesTotal, AnimCounterDir);
}

int TSprite::GetSize() {
    // Without a picture the last known sizes stay as they are.
    if (!image) {
        return 0;
    }
    w = image->w;
    h = image->h;
    w2 = image->w2;
    h2 = image->h2;
    return 0;
}

float TSprite::Height() const {
    return float(h) * ScaleY;
}

int TSprite::Init() {
    return 0;
}

int TSprite::Kill() {
    // Taken out before it is killed, so sprites attached in a ring do not kill each other for ever.
    const std::shared_ptr<TSprite> attached = std::move(AttachedSprite);
    // The link is already gone at this point whatever the flag; the flag decides whether the kill
    // is passed on.
    if (attached && KillAttachedSprite == 1) {
        attached->Kill();
    }
    return 0;
}

int TSprite::ManageAnim() {
    // A single picture never reports an end.
    if (FramesTotal <= 1) {
        return 0;
    }
    // AnimReverse flips the basic direction, so the counter rises with direction 1 unreversed or
    // another direction reversed. The bounds checks turn a ping-pong animation by setting
    // AnimReverse alone.
    const bool countsUp = AnimCounterDir == 1 ? AnimReverse == 0 : AnimReverse != 0;
    int ended = 0;
    if (countsUp) {
        AnimCounter += Delta();
        ended = AnimBoundsCheckUpper();
    } else {
        AnimCounter -= Delta();
        ended = AnimBoundsCheckLower();
    }
    // Taken after the bounds check, so the frame comes from a counter already wrapped, turned or
    // held.
    frame = GetAnimFrame();
    return ended;
}

int TSprite::ManageGlow() {
    if (GlowMode == GLOW_FADING) {
        if (Glow > 0.0f) {
            Glow -= GlowSpeed * Delta();
            if (Glow <= 0.0f) {
                Glow = 0.0f;
            }
        }
    } else if (GlowMode == GLOW_PULSING) {
        GlowCounter.Manage();
        // The absolute value gives two pulses per full turn and keeps Glow from dropping below
        // GlowMin: 0.2 with a range of 0.6 and a ratio of -0.5 gives 0.5.
        Glow = GlowMin + std::fabs(GlowCounter.ratio) * GlowRange;
    }
    return 0;
}

int TSprite::ManageRotation() {
    // A looping rotation is brought back by one full turn at most per tick, so a step must stay
    // below 360 degrees. The timed one below runs until its counter is used up and does not wrap
    // the angle.
    if (RotationLoop != 0) {
        Rotation += RotationSpeed * Delta();
        if (Rotation >= 360.0f) {
            Rotation -= 360.0f;
        }
        if (Rotation < 0.0f) {
            Rotation += 360.0f;
        }
    } else if (RotationCounter > 0.0f) {
        RotationCounter -= Delta();
        Rotation += RotationSpeed * Delta();
    }
    return 0;
}

int TSprite::ManageScale() {
    if (ScaleCounter > 0.0f) {
        ScaleCounter -= Delta();
        ScaleX += ScaleXSpeed * Delta();
        ScaleY += ScaleYSpeed * Delta();
    }
    return 0;
}

int TSprite::Move() {
    // The position moves by the speed from before this tick's gravity: with dy 2, ygravity 0.5 and
    // a Delta of 1, y moves by 2 and dy becomes 2.5.
    x += dx * Delta();
    y += dy * Delta();
    if (xgravity != 0.0f) {
        dx += xgravity * Delta();
    }
    if (ygravity != 0.0f) {
        dy += ygravity * Delta();
    }
    return 0;
}

int TSprite::MoveAttachedSprite() {
    if (AttachedSprite) {
        // Uses this sprite's current speed. Under gravity it has to run before Move in a tick, or
        // the two drift apart.
        AttachedSprite->x += dx * Delta();
        AttachedSprite->y += dy * Delta();
    }
    return 0;
}

int TSprite::MoveDown() {
    y += yspeed * Delta();
    return BoundsCheck();
}

int TSprite::MoveForward() {
    // Angle 0 points up the screen and 90 to the right. Both speeds are set afresh, so speed
    // gained from gravity does not build up over calls.
    dx = float(ccSin(Rotation)) * speed;
    dy = -float(ccCos(Rotation)) * speed;
    return Move();
}

int TSprite::MoveLeft() {
    x -= xspeed * Delta();
    return BoundsCheck();
}

int TSprite::MoveOriginalCoords() {
    // x and y stay put until ScaleOriginalCoords derives them. Gravity is applied here as in Move,
    // so running both in one tick would apply it twice.
    ox += dx * Delta();
    oy += dy * Delta();
    if (xgravity != 0.0f) {
        dx += xgravity * Delta();
    }
    if (ygravity != 0.0f) {
        dy += ygravity * Delta();
    }
    return 0;
}

int TSprite::MoveRight() {
    x += xspeed * Delta();
    return BoundsCheck();
}

int TSprite::MoveUp() {
    y -= yspeed * Delta();
    return BoundsCheck();
}

int TSprite::OutOfBounds() const {
    const auto width = float(ScreenWidth);
    const auto height = float(ScreenHeight);
    // A centred picture is out once it is half its size past an edge, another one once its whole
    // size is past the left or top. On a width of 800, a 40 wide centred sprite is inside from -20
    // to 820, both included.
    if (image && image->midhandled != 0) {
        return x < -w2 || x > width + w2 || y < -h2 || y > height + h2 ? 1 : 0;
    }
    return x < -float(w) || x > width || y < -float(h) || y > height ? 1 : 0;
}

int TSprite::RandomiseAnimPos() {
    // Needs AnimLength to be set already. The lower limit keeps the counter above 0, where
    // DrawnFrame uses the animation.
    AnimCounter = float(platform::GameRandom().Real(0.01, double(AnimLength)));
    return 0;
}

int TSprite::ScaleOriginalCoords() {
    x = ox * BaseScaleX;
    y = oy * BaseScaleY;
    return 0;
}

int TSprite::SetGlow(const int mode, const float glow, const float glowSpeed, const float lowest,
                     const float highest) {
    GlowMode = mode;
    Glow = glow;
    GlowSpeed = glowSpeed;
    GlowMin = lowest;
    GlowMax = highest;
    GlowRange = highest - lowest;
    if (mode == GLOW_PULSING) {
        // For a pulse glowSpeed is degrees per tick, for a fade it is glow lost per tick.
        GlowCounter.Init(0.0f, 360.0f, glowSpeed, 0);
    }
    return 0;
}

int TSprite::SetImage(std::shared_ptr<TGameImage> picture) {
    image = std::move(picture);
    return GetSize();
}

int TSprite::SetName(const std::string& text) {
    name = platform::AsciiUpper(text);
    return 0;
}

int TSprite::SetPosition(const float px, const float py) {
    x = px;
    y = py;
    return 0;
}

int TSprite::SetScaleXY(const float sx, const float sy) {
    ScaleX = sx;
    // A sy of 0 means the same scale both ways.
    ScaleY = sy == 0.0f ? sx : sy;
    return 0;
}

int TSprite::SetShadow(const int on, const float offsetX, const float offsetY, const float alpha) {
    Shadow = on;
    ShadowX = offsetX;
    ShadowY = offsetY;
    ShadowAlpha = alpha;
    return 0;
}

int TSprite::SetupAnim(const int frames, const int ms, const int counterDir, const int reverse,
                       const int random, const int pingPong, const int loop) {
    frame = 0;
    FramesTotal = frames;
    AnimLength = ccTrunc(ToTicks(ms));
    AnimCounterDir = counterDir;
    AnimReverse = reverse;
    PingPong = pingPong;
    // Needs the frame count and the tick length set above: 40 ticks in 4 frames give 10.
    FrameLength = float(AnimLength) / float(FramesTotal);
    Loop = loop;
    if (random != 0) {
        return RandomiseAnimPos();
    }
    // Puts the counter at the end it will run away from. A count-down animation that starts
    // reversed begins just above 0, so its first frame shows before the first ManageAnim.
    if (counterDir == 0) {
        AnimCounter = reverse == 0 ? float(AnimLength) : kParkedCounter;
    } else {
        AnimCounter = reverse == 0 ? 0.0f : float(AnimLength);
    }
    return 0;
}

int TSprite::SetupRotation(const float rotationSpeed, const int ms, const int loop, const int random) {
    RotationSpeed = rotationSpeed;
    if (loop == 0) {
        RotationLength = ccTrunc(ToTicks(ms));
        RotationCounter = float(RotationLength);
        return 0;
    }
    RotationLoop = 1;
    if (random != 0) {
        Rotation = float(platform::GameRandom().Real(0.0, 360.0));
    }
    return 0;
}

int TSprite::SetupScale(const float xSpeed, const float ySpeed, const int ms) {
    ScaleXSpeed = xSpeed;
    ScaleYSpeed = ySpeed;
    ScaleLength = ccTrunc(ToTicks(ms));
    ScaleCounter = float(ScaleLength);
    return 0;
}

int TSprite::Stop() {
    dx = 0.0f;
    dy = 0.0f;
    return 0;
}

int TSprite::StopAnim() {
    // A counter of 0 brings ImageFrame back, and a total of 1 makes ManageAnim return early, so
    // SetupAnim is needed to animate again.
    AnimCounter = 0.0f;
    FramesTotal = 1;
    return 0;
}

int TSprite::StoreCentreCoords() {
    cx = x;
    cy = y;
    return 0;
}

int TSprite::StoreOriginalCoords() {
    ox = x;
    oy = y;
    return 0;
}

float TSprite::Width() const {
    return float(w) * ScaleX;
}

float TSprite::ToTicks(const int ms) const {
    return HostTiming()->CalcAnimLength(ms);
}

int TSprite::DrawnFrame() const {
    return AnimCounter <= 0.0f ? ImageFrame : GetAnimFrame();
}

const TGameImage* TSprite::Picture() const {
    // The pointer is borrowed from the member that holds it and is null when neither picture is
    // set.
    return AlternativeImage ? AlternativeImage.get() : image.get();
}

void TSprite::DrawPictureAt(const TGameImage* picture, const int pictureFrame, const float px,
                            const float py) const {
    if (picture != nullptr && picture->image) {
        platform::DrawImage(*picture->image, px, py, pictureFrame);
    }
}

int TSprite::EndReached() {
    if (AnimStoppedFunction) {
        // The hook must not destroy the sprite, because ManageAnim still writes its frame
        // afterwards.
        AnimStoppedFunction(*this);
    }
    return 1;
}

void TSprite::SetTransform() const {
    // Own and base scale multiply, so 2 on a base of 0.5 draws at natural size.
    platform::SetScale(ScaleX * BaseScaleX, ScaleY * BaseScaleY);
    platform::SetRotation(Rotation);
    if (UseAlpha != 0) {
        platform::SetAlpha(Alpha);
    }
}

void TSprite::ClearTransform() const {
    platform::SetScale(1.0f, 1.0f);
    platform::SetRotation(0.0f);
    // Alpha is put back only where SetTransform set it, so a caller's own alpha survives a sprite
    // without UseAlpha.
    if (UseAlpha != 0) {
        platform::SetAlpha(1.0f);
    }
}

int vlCheckMouseOverButton(const TSprite* sprite) {
    if (sprite == nullptr) {
        return 0;
    }
    // Takes x and y as the top left corner and the size without scale.
    return vlCheckMouseOverPosition(ccTrunc(sprite->x), ccTrunc(sprite->y),
                                    ccTrunc(sprite->x + float(sprite->w)),
                                    ccTrunc(sprite->y + float(sprite->h)));
}
