#pragma once

#include "rx/Fwd.h"
#include "trade/instrument/page/BVTradeDetailsOutput.h"

#include <functional>

namespace kit {
class View;
}
class BVTradeDetailsViewController;

// The places of the instrument page that other areas fill: the chart host, the panels, the
// strategy section, the activity banner, the positions fold-out, the bottom bar and the share
// picture's strips. An area installs a maker at launch; the page makes one piece per place and
// lets it bind the page's outputs. A place without a maker holds an empty themed view of its
// design height (the strategy section stays hidden).
enum class BVTradeDetailSlot {
    closedBanner,  // 46 while the market is closed
    openInfo,      // 58
    nextOpenTime,  // 34 while the market is open
    chart,         // the chart host, as tall as the page's chart height
    strategy,      // 284 when the instrument has strategies
    data,          // 388
    indicator,     // 840
    detail,        // 520 until the contract details tab tells its height
    activity,      // 36, over the bottom bar
    positions,     // 36 folded, over the bottom bar
    bottomBar,     // 56 and the bottom safe area
    shareHeader,   // 82, the share picture's logo strip
    shareFooter,   // 104, the share picture's code strip
};

struct BVTradeDetailPiece {
    using Output = BVTradeDetailsOutput;
    kit::View* view = nullptr;
    // Binds the page's outputs into the piece; the subscriptions go into `bag`, which ends with the page.
    std::function<void(const Output& output, BVTradeDetailsViewController& page, rx::DisposeBag& bag)> bind;
};

namespace BVTradeDetailSlots {

using Maker = std::function<BVTradeDetailPiece()>;

void install(BVTradeDetailSlot slot, Maker maker);
// The installed piece, or the empty stand-in.
BVTradeDetailPiece make(BVTradeDetailSlot slot);
// The design height of a place before its piece says otherwise (scaled).
double designHeight(BVTradeDetailSlot slot);
// Forgets every maker; for tests.
void reset();

} // namespace BVTradeDetailSlots
