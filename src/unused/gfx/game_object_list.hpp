#pragma once

#include "platform/containers.hpp"
#include "unused/gfx/game_object.hpp"

#include <memory>

class TGameImage;

// The game objects on the screen, moved, drawn and written into the collision layers together.
class TGameObjectList : public platform::List<TGameObject> {
public:
    TGameObjectList() = default;
    ~TGameObjectList();

    std::shared_ptr<TGameObject> AddNew(int px, int py, std::shared_ptr<TGameImage> picture);
    int Draw();
    int Move();
    // Writes every object's picture, at its whole-pixel position, into collision layer 1 with the object as
    // its collision object, testing against no layer.
    int Collide();
    // Every object leaves the list.
    int Kill();
};
