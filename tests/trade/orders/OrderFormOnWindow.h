#pragma once

#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/rules/TradeOrderRules.h"
#include "kit/controller/Window.h"
#include "kit/device/DeviceProfile.h"
#include "rx/SharingScheduler.h"
#include "support/PacedTime.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BVTradeConfigViewController;
namespace kit {
class Button;
} // namespace kit

// The order form of the simulator's gold on a window, its blocks fed by hand, for the order form's
// picture, block and page tests.

// The order-entry data and prices of one instrument, as the simulator answers them.
struct OrderFormSample {
    BVTradeInfoModel info;
    TradeOrderRules::SidePrices prices;
    double closePrice = 0;
    QList<BVDepositCouponsItemModel> coupons;
};

OrderFormSample sampleFromSimulator(const char* id);

// What the page's binding will do, done by hand for one moment: every block gets its values.
void feedOrderForm(BVTradeConfigViewController& page, const OrderFormSample& sample, int side, int type, bool closed);

// The page's animations, timers and shared streams run in paced virtual time; settle() moves it on.
struct OrderFormOnWindow {
    bvtest::PacedTime time;
    rx::SharingScheduler::Mock shared{time.clock};
    std::unique_ptr<kit::Window> window;
    BVTradeConfigViewController* page = nullptr;

    OrderFormOnWindow(const kit::DeviceProfile& profile, int side);
    ~OrderFormOnWindow();
    void settle();
    void write(const QString& state, const kit::DeviceProfile& profile, int theme, const QString& suffix = {});
};

// A phone's buy form for gold, in English and then in Arabic (`rtl`), handed to `check` with its
// summary's three question marks; the language is put back after.
void forEachReadingDirection(const std::function<void(OrderFormOnWindow& form, QList<kit::Button*> marks, bool rtl)>& check);
