/*
 * Defines the shared mouse object, whose three queries return its stored button fields unchanged.
 */
#include "ui/vl_mouse.hpp"

VLMouse vmouse;

int VLMouse::LeftClick() const {
    return MBL;
}

int VLMouse::RightClick() const {
    return MBR;
}

int VLMouse::DoubleClick() const {
    return MBLDC;
}
