#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

#include <QColor>
#include <functional>
#include <optional>

struct BVTradeDetailsDefaultModel;
struct BVMarketSocketModel;
namespace sys {
class NotificationCenter;
}

// What the price panel keeps from one display to the next: the current price's colour, the last
// tick's difference and the price shown last.
struct BVPanelDisplayMemory {
    std::optional<QColor> currencyPriceColor;
    std::optional<double> currencyPriceValue;
    std::optional<double> lastShownPrice;
};

// The colours of a rise and of a fall.
struct BVTrendColours {
    QColor up;
    QColor down;
};

// The price panel as shown for one price record with `digits` decimals on the buy or sell side.
// A recolouring (the trade colours changed) takes the colour from the last tick, not from a
// comparison with the price shown last.
BVTradeDetailsPanelDataShowModel panelDisplay(const BVTradeDetailsPanelDataModel& record, int digits, bool sellSide,
                                              BVPanelDisplayMemory& memory, const BVTrendColours& colours,
                                              bool recolour = false);

// Turns the loaded price record and the live quotes into the price panel's texts and colours and
// the buy and sell price texts. Prices take the side of the stored price display setting.
class BVTradeDetailIPanelDataViewModel : public BVBaseViewModel {
public:
    struct PanelDataInput {
        rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
        rx::Observable<BVTradeDetailsPanelDataModel> panelDataModel;
        rx::Observable<BVMarketSocketModel> socketModel;
    };
    struct PanelDataOutput {
        rx::Driver<BVTradeDetailsPanelDataShowModel> panelData;
        rx::Driver<QString> buyPrice;
        rx::Driver<QString> salePrice;
        rx::Driver<BVTradeDetailsPanelDataModel> panelDataModel;  // the current record, loaded or live
    };

    struct Services {
        std::function<BVTrendColours()> trendColours;      // read at every display
        sys::NotificationCenter* notifications = nullptr;  // the rise and fall colours' switches
        // The trade colour settings' colours and the app-wide event bus.
        static Services live();
    };

    explicit BVTradeDetailIPanelDataViewModel(Services services = Services::live());
    ~BVTradeDetailIPanelDataViewModel() override;

    PanelDataOutput transform(const PanelDataInput& input);

private:
    struct Private;
    Private* d_func() const;
};

// True when the stored price display setting selects the sell side.
bool priceDisplayIsSellSide();
