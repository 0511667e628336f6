#pragma once

// How a sprite's glow pass changes from tick to tick (TSprite::SetGlow). A mode of GLOW_NONE or below
// draws no glow; any positive mode other than fading and pulsing glows steadily.
inline constexpr int GLOW_NONE = 0;
inline constexpr int GLOW_STEADY = 1;
inline constexpr int GLOW_FADING = 2;  // down to nothing at its speed
inline constexpr int GLOW_PULSING = 3; // between its lowest and highest with a sine counter
