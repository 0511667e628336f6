#pragma once

#include "gfx/sprite.hpp"

#include <memory>

class TGameObjectList;

// A sprite that takes itself out of its list once it has moved off the screen.
class TGameObject : public TSprite {
public:
    static std::shared_ptr<TGameObject> Create(std::shared_ptr<TGameImage> picture, float px, float py);

    // Leaves its list, which may be the last owner: nothing of the object may be used after it. The
    // sprite's own Kill does not run.
    int Kill() override;
    // The sprite's motion, then Kill once off the screen.
    int Move() override;

    TGameObjectList* GameObjects = nullptr; // the list that holds it; that list clears this when it goes
};
