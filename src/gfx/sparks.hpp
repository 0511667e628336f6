#pragma once

#include <memory>

class TGameImage;
class TParticleList;

// The sparks that the screens and the play field share: the pointer trail's picture and the fireworks
// over a finished level.
struct TSparks {
    // The picture of every trail spark; the menu screens set it when they load.
    std::shared_ptr<TGameImage> PointerParticle;
    // The fireworks' sparks: null while no level has finished; the play field drops it when a level
    // starts, makes it when the level-complete banner starts, moves it every logic tick, draws it with the
    // level's end and fades it out when the results appear.
    std::shared_ptr<TParticleList> VictoryParticles;
    // The millisecond clock's reading at the last burst; kept by the play field.
    int LastVictoryParticle = 0;
};

extern TSparks sparkState;
