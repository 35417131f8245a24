/*
 * Passes the app's one registration call on to each area of the positions layer. The areas keep
 * their own lists of screens, and this file knows only their entry points.
 */
#include "positions/BVPositionsScreens.h"

#include "positions/closing/BVPositionCloseScreens.h"
#include "positions/detail/BVPositionDetailScreens.h"
#include "positions/history/BVPositionHistoryScreens.h"
#include "positions/instrument/BVTradeNumbersScreens.h"
#include "positions/pending/BVPendingOrderScreens.h"
#include "positions/results/BVCloseResultScreens.h"
#include "positions/sheets/BVPositionSheetScreens.h"
#include "positions/tab/BVPositionsTabScreens.h"

namespace BVPositionsScreens {

// A new area needs its include above and its call here, or this launch step leaves its screens
// unregistered.
void registerScreens() {
    BVPositionsTabScreens::registerScreens();
    BVPositionSheetScreens::registerScreens();
    BVPositionDetailScreens::registerScreens();
    BVPositionCloseScreens::registerScreens();
    BVCloseResultScreens::registerScreens();
    BVPendingOrderScreens::registerScreens();
    BVPositionHistoryScreens::registerScreens();
    BVTradeNumbersScreens::registerScreens();
}

} // namespace BVPositionsScreens
