#include "base/screen/BVListState.h"

BVListState listState(bool isLoading, int itemCount, bool errorHeld, bool connected) {
    if (itemCount > 0) return BVListState::Content;
    if (isLoading) return BVListState::Loading;
    return errorHeld || !connected ? BVListState::Failed : BVListState::Empty;
}
