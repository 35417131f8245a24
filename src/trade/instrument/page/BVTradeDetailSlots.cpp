/*
 * Keeps a process-wide table of makers, keyed by slot, and the design heights of the places.
 * install() fills the table, make() looks a slot up and runs its maker, and designHeight() answers
 * from constants without consulting the table.
 */
#include "trade/instrument/page/BVTradeDetailSlots.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/View.h"
#include "kit/theme/Theme.h"

#include <QHash>

namespace {

// Design heights of the detail page's places, scaled to the screen width where used.
struct DetailSlotsStyle {
    double closedBanner = 46;
    double openInfo = 58;
    double nextOpenTime = 34;
    double data = 388;
    double indicator = 840;
    double detail = 520;
    double foldedStrip = 36;         // the activity banner and the folded positions
    double bottomBar = 56;           // above the bottom safe area
};
constexpr DetailSlotsStyle kDetailSlots{};

// Unscaled: the share picture's strips.
constexpr double kDetailShareHeaderHeight = 82;
constexpr double kDetailShareFooterHeight = 104;

// Built on first use, so an install() during static initialisation finds a ready table.
QHash<int, BVTradeDetailSlots::Maker>& detailSlotMakers() {
    static QHash<int, BVTradeDetailSlots::Maker> makers;
    return makers;
}

} // namespace

namespace BVTradeDetailSlots {

// Installing again for the same slot replaces the earlier maker.
void install(BVTradeDetailSlot slot, Maker maker) { detailSlotMakers().insert(int(slot), std::move(maker)); }

BVTradeDetailPiece make(BVTradeDetailSlot slot) {
    if (const Maker maker = detailSlotMakers().value(int(slot))) return maker();
    auto* empty = new kit::View;
    kit::themeBackgroundColor(empty, GlobalPicker::themeBackgroundPage());
    return {empty, {}};
}

double designHeight(BVTradeDetailSlot slot) {
    using S = BVTradeDetailSlot;
    switch (slot) {
    case S::closedBanner: return scaledToWidth(kDetailSlots.closedBanner);
    case S::openInfo: return scaledToWidth(kDetailSlots.openInfo);
    case S::nextOpenTime: return scaledToWidth(kDetailSlots.nextOpenTime);
    case S::chart: return 0;
    case S::strategy: return 0;
    case S::data: return scaledToWidth(kDetailSlots.data);
    case S::indicator: return scaledToWidth(kDetailSlots.indicator);
    case S::detail: return scaledToWidth(kDetailSlots.detail);
    case S::activity:
    case S::positions: return scaledToWidth(kDetailSlots.foldedStrip);
    // The inset is added unscaled: at a scale of 1 with an inset of 34 the bar is 90 high.
    case S::bottomBar: return scaledToWidth(kDetailSlots.bottomBar) + bottomSafeAreaInset();
    case S::shareHeader: return kDetailShareHeaderHeight;
    case S::shareFooter: return kDetailShareFooterHeight;
    }
    return 0;
}

void reset() { detailSlotMakers().clear(); }

} // namespace BVTradeDetailSlots
