#pragma once

// What a list screen shows, from its loading state, its item count, a held error and the network.
enum class BVListState {
    Loading, // a load runs and there is nothing to show yet: no empty state
    Content, // items, whatever else holds
    Empty,   // the empty title and image
    Failed,  // the failure texts or view, with a way to retry
};

BVListState listState(bool isLoading, int itemCount, bool errorHeld, bool connected);
