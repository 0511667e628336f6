#pragma once

// The logical screen the whole game draws on and takes mouse positions in, whatever the window's size.
namespace platform {

constexpr int kLogicalWidth = 800;
constexpr int kLogicalHeight = 600;

} // namespace platform
