#pragma once

#include <memory>

class TScreen;

// Leaves the current screen for `destination` through the shared fade-out of the usual length, during
// which the screen's logic runs on. A fade that already runs goes on unchanged; the destination is taken
// all the same.
void FadeOutTo(std::shared_ptr<TScreen> destination);
