#include "trade/kline/BVTradeKLineScreens.h"

#include "base/display/ScreenMetrics.h"
#include "kit/app/Application.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/kline/BVChartView.h"

#include <QPointer>

namespace BVTradeKLineScreens {

void presentLandscapeOnTurn(BVChartView* host, kit::ViewController* page) {
    kit::Window* window = currentKeyWindow();
    if (!window) return;
    QPointer<kit::ViewController> weakPage(page);
    QObject::connect(window, &kit::Window::orientationChanged, host, [host, weakPage](kit::Orientation orientation) {
        if (orientation != kit::Orientation::Landscape || !weakPage) return;
        if (kit::Application::shared().state() != kit::ApplicationState::Active) return;
        if (!weakPage->isOnScreen() || weakPage->presentedViewController()) return;
        host->presentLandscapeChart();
    });
}

void registerScreens() {
    BVTradeDetailSlots::install(BVTradeDetailSlot::chart, [] {
        auto* host = new BVChartView;
        BVTradeDetailPiece piece;
        piece.view = host;
        piece.bind = [host](const BVTradeDetailPiece::Output& output, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
            output.defaultModel
                .drive([host](const BVTradeDetailsDefaultModel& m) {
                    host->bindInstrument({m.id, m.priceDigits, m.name, m.quoteCode, m.hasVolume == QLatin1String("1")});
                })
                .disposed(bag);
            output.buyPrice.drive([host](const QString& p) { host->bindBuyPrice(p); }).disposed(bag);
            output.salePrice.drive([host](const QString& p) { host->bindSalePrice(p); }).disposed(bag);
            output.panelData.drive([host](const BVTradeDetailsPanelDataShowModel& p) { host->bindPanelData(p); }).disposed(bag);
            output.chartRefreshSubject.subscribe([host](const QString& id) { host->bindPeriodRefresh(id); }).disposed(bag);
            output.socketModel.drive([host](const BVMarketSocketModel& q) { host->updateQuote(q); }).disposed(bag);
            host->charHeight().subscribe([&page](const rx::Unit&) { page.chartHeightChanged(); }).disposed(bag);
            presentLandscapeOnTurn(host, &page);
        };
        return piece;
    });
}

} // namespace BVTradeKLineScreens
