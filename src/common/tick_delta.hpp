#pragma once

// The step of the current logic tick: 1.0 for a whole tick, the remaining fraction for the last tick of
// a pass. Counters, animations and movements advance by it; only the scheduler writes it.
float& Delta();
