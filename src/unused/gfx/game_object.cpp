/*
 * Moves a sprite and unlinks it from its list as soon as the motion has carried it out of bounds.
 */
#include "unused/gfx/game_object.hpp"

#include "unused/gfx/game_object_list.hpp"

std::shared_ptr<TGameObject> TGameObject::Create(std::shared_ptr<TGameImage> picture, const float px,
                                                 const float py) {
    auto object = std::make_shared<TGameObject>();
    object->SetImage(std::move(picture));
    object->SetPosition(px, py);
    return object;
}

int TGameObject::Kill() {
    // Copied and cleared before Remove, which may destroy this object. A repeated Kill finds null
    // and leaves the list alone.
    TGameObjectList* const list = GameObjects;
    GameObjects = nullptr;
    if (list) {
        // A key that owns nothing: the list compares by address.
        list->Remove(std::shared_ptr<TGameObject>(std::shared_ptr<TGameObject>(), this));
    }
    return 0;
}

int TGameObject::Move() {
    TSprite::Move();
    if (OutOfBounds() == 1) {
        Kill();
    }
    return 0;
}
