#pragma once

// The marks that the match and wall searches leave on a marble (its looseBallTag).
constexpr int LOOSE_TAG_CANDIDATE = -1; // a neighbour of a cleared group, collected once
constexpr int LOOSE_TAG_NONE = 0;
constexpr int LOOSE_TAG_UNSEARCHED = 1; // touches a candidate that is searched, so needs no search itself
constexpr int LOOSE_TAG_VISITED = 2;    // reached by the current wall search
constexpr int LOOSE_TAG_LOOSE = 3;      // without wall contact, not yet collected
constexpr int LOOSE_TAG_COLLECTED = 4;  // collected to fall
