#pragma once

#include "resources/globals.hpp"

#include <array>
#include <cstdint>
#include <memory>

class TBezier;
class TPlaying;
class VLImage;

// One marble of a level: a wall marble of the marble mass or a cannon marble that waits, rolls into the
// cannon, flies and comes to rest; any marble may fall, dissolve or die. It draws itself and tallies the
// shown and hidden marbles of the mass.
class TBall : public std::enable_shared_from_this<TBall> {
public:
    static constexpr int BALL_STATE_IN_WALL_QUEUE = 0;
    static constexpr int BALL_STATE_IN_CANNON_QUEUE = 1;
    static constexpr int BALL_STATE_FLYING = 3;
    static constexpr int BALL_STATE_READY_TO_FLY = 4;
    static constexpr int BALL_STATE_IN_CANNON_WAITING = 5;
    static constexpr int BALL_STATE_DEAD = 6;
    static constexpr int BALL_STATE_FALLING = 7;
    static constexpr int BALL_STATE_DISSOLVE = 8;

    static constexpr int BALL_TYPE_WALL_BALL = 0;
    static constexpr int BALL_TYPE_CANNON_BALL = 1;

    static constexpr int NUM_PEERS = 6;

    TBall() : BALL_FLY_COUNTER_LIMIT(globals() ? globals()->ballFlyCounterLimit : 0) {}

    // Sets the marble up as a wall marble or, for any other kind, as a cannon marble waiting at the start
    // of its curve into the cannon of `owner`.
    int Init(int kind, TPlaying* owner, int colour);
    // Starts the flight in the direction of the cannon's aim.
    int Shoot(float cannonAngle);
    // Sets the marble flying in the direction of the cannon's aim, without counting the shot or playing its
    // sound.
    int Launch(float cannonAngle);
    // One logic tick by state.
    int Logic();
    int LogicFalling();
    int LogicDissolve();
    int LogicInCannonWaiting();
    // A cannon marble near the end of a level takes a colour that is still on the board.
    int ProcessColorChange();
    // One flight tick, ending with the contact test against the marble mass.
    int LogicFlying();
    // One flight tick without the contact test: moves, rebounds from the walls, and dissolves the marble
    // after too long a flight or once its centre has left the board. 1 while the marble flies on and is to
    // be tested for contact.
    int FlightStep();
    int LogicInCannonQueue();
    // Draws the marble; with `count` not 0 it adds itself to the shown or hidden tally of the play field.
    int Draw(int count);
    // Adds the marble to the shown or hidden tally of the play field, as drawing it counted.
    void CountShown() const;

    // The board's marble picture laid over a marble that blocks the marble mass.
    static constexpr int GLOW_IMAGE = 6;

    // All of a marble that decides how it is drawn, besides the board's own settings.
    struct TLook {
        std::uint64_t picture = 0;
        float x = 0.0f;
        float y = 0.0f;
        float visible = 0.0f;
        float fading = 0.0f;
        int state = 0;
        bool glowing = false;
        friend bool operator==(const TLook&, const TLook&) = default;
    };
    TLook Look() const;

    float x = 0.0f; // centre, screen pixels
    float y = 0.0f;
    int wallx = 0; // offset from the wall's origin
    int wally = 0;
    float prevX = 0.0f; // centre before the current flight step
    float prevY = 0.0f;
    float speedx = 0.0f; // the current flight step
    float speedy = 0.0f;
    float velocity = 0.0f;       // pixels per tick; 0 when not flying
    float angle = 0.0f;          // flight direction in degrees, 0 right, 90 down
    TPlaying* playing = nullptr; // the play field that holds the marble
    int ballColor = 0;           // 0..6
    int state = BALL_STATE_IN_WALL_QUEUE;
    int line = 0;                    // depth in the marble wall, in layout lines from the ball wall
    float leftToMove = 0.0f;         // pixels still to slide with the marble mass
    float visible = 0.0f;            // 0 hidden, 1 fully shown
    std::shared_ptr<TBezier> bezier; // the curve into the cannon
    float fading = 0.0f;             // alpha of a fully shown marble
    // Neighbours in the packing, slot n at index n - 1; rebuilt from the positions before every search.
    // The board owns the marbles named here: it keeps one that leaves the mass until the next rebuild, and
    // a marble off the mass names none.
    std::array<TBall*, NUM_PEERS> peers{};
    float fallVelX = 0.0f;
    float fallVelY = 0.0f;
    float fallGravity = 0.0f;
    int looseBallTag = 0; // mark of the match and wall searches
    float flyCounter = 0.0f;
    float floatTag = 0.0f;
    int stopsBallMovement = 0; // 1 once it blocked the marble mass; never cleared
    float travelledSinceLastCrash = 0.0f;
    int hasHitWall = 0;
    float BALL_TRAVEL_SINCE_CRASH_LIMIT = 20.0f;
    int BALL_FLY_COUNTER_LIMIT;
    int CannonQueueStartX = 0;
    int CannonQueueStartY = 0;
    int CannonQueueEndX = 0;
    int CannonQueueEndY = 0;

private:
    // The picture of the marble's colour; null for a colour outside the seven or a picture not loaded.
    VLImage* ColourImage() const;
    void DrawDissolving() const;
    void DrawShown() const;
    // The pulsing glow over a marble that holds the marble mass back.
    void DrawWarningGlow() const;
    // A wall marble partly out from behind the wall's edge: only the part that has come out, in place.
    void DrawComingOut() const;
};
