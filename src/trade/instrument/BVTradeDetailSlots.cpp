#include "trade/instrument/BVTradeDetailSlots.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/View.h"
#include "kit/theme/Theme.h"

#include <QHash>

namespace {

QHash<int, BVTradeDetailSlots::Maker>& detailSlotMakers() {
    static QHash<int, BVTradeDetailSlots::Maker> makers;
    return makers;
}

} // namespace

namespace BVTradeDetailSlots {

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
    case S::closedBanner: return scaledToWidth(46);
    case S::openInfo: return scaledToWidth(58);
    case S::nextOpenTime: return scaledToWidth(34);
    case S::chart: return 0;
    case S::strategy: return 0;
    case S::data: return scaledToWidth(388);
    case S::indicator: return scaledToWidth(840);
    case S::detail: return scaledToWidth(520);
    case S::activity:
    case S::positions: return scaledToWidth(36);
    case S::bottomBar: return scaledToWidth(56) + bottomSafeAreaInset();
    case S::shareHeader: return 82;
    case S::shareFooter: return 104;
    }
    return 0;
}

void reset() { detailSlotMakers().clear(); }

} // namespace BVTradeDetailSlots
