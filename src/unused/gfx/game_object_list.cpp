/*
 * Runs drawing, motion, collision and removal over the objects it holds. AddNew gives each object
 * a link back to the list, which the object's own Kill needs to take itself out.
 */
#include "unused/gfx/game_object_list.hpp"

#include "common/numbers.hpp"
#include "platform/collision.hpp"
#include "resources/game_image.hpp"

namespace {

constexpr std::uint32_t kObjectLayer = 1u;
constexpr std::uint32_t kNoLayer = 0u;

} // namespace

TGameObjectList::~TGameObjectList() {
    for (const auto& object : Elements()) {
        // An object may outlive the list through another owner; its Kill must not reach a list
        // that is gone.
        object->GameObjects = nullptr;
    }
}

std::shared_ptr<TGameObject> TGameObjectList::AddNew(const int px, const int py,
                                                     std::shared_ptr<TGameImage> picture) {
    auto object = TGameObject::Create(std::move(picture), float(px), float(py));
    object->GameObjects = this;
    Add(object);
    return object;
}

int TGameObjectList::Draw() {
    for (const auto& object : Elements()) {
        object->Draw();
    }
    return 0;
}

int TGameObjectList::Move() {
    for (const auto& object : Elements()) {
        object->Move();
    }
    return 0;
}

int TGameObjectList::Collide() {
    for (const auto& object : Elements()) {
        if (object->image && object->image->image) {
            // Truncated to whole pixels, so x 10.7 is written at 10. The layer receives a bare
            // address, which does not keep the object alive.
            platform::CollideImage(object->image->image, float(ccTrunc(object->x)), float(ccTrunc(object->y)),
                                   0, kNoLayer, kObjectLayer, object.get());
        }
    }
    return 0;
}

int TGameObjectList::Kill() {
    for (const auto& object : Elements()) {
        object->Kill();
    }
    return 0;
}
