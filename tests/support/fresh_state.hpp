#pragma once

// Puts a layer's state object back to its start values when made and again when it goes, so that a test
// neither sees what an earlier one left behind nor leaves anything for a later one, whatever order the
// tests run in. The state object only needs a Reset().
template <typename State> class FreshState {
public:
    explicit FreshState(State& state) : state_(state) { state_.Reset(); }
    ~FreshState() { state_.Reset(); }
    FreshState(const FreshState&) = delete;
    FreshState& operator=(const FreshState&) = delete;

private:
    State& state_;
};
