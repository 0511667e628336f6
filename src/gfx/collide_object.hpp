#pragma once

// Holds the one value that a collision hands on.
class TCollideObject {
public:
    int Value = 0;
};
