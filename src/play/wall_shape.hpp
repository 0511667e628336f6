#pragma once

// The shape of a wall tile as a rebounding shot meets it, told by which of its neighbours are open board
// and which are wall. A corner or a face takes its name from the sides on which it is open.
enum class TWallShape : int {
    None = -1,                  // no wall tile there, or one inside the wall with no open side
    CornerRightBelow = 0,       // outer corner, open to the right and below
    CornerRightAbove = 1,       // outer corner, open to the right and above
    CornerLeftBelow = 2,        // outer corner, open to the left and below
    CornerLeftAbove = 3,        // outer corner, open to the left and above
    FaceLeft = 4,               // face open to the left
    FaceRight = 5,              // face open to the right
    FaceAbove = 6,              // face open above
    FaceBelow = 7,              // face open below
    InnerCornerLowerLeft = 8,   // inner corner: walls on its four sides, none to the lower left
    InnerCornerUpperRight = 9,  // inner corner: walls on its four sides, none to the upper right
    InnerCornerLowerRight = 10, // inner corner: walls on its four sides, none to the lower right
    InnerCornerUpperLeft = 11,  // inner corner: walls on its four sides, none to the upper left
};
