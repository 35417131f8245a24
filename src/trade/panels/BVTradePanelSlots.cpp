/*
 * Connects the instrument page's slots to the views that fill them. Each registration supplies a
 * builder that creates a view and returns it with a wiring function; the page's outputs, the page
 * itself and a dispose bag arrive only when that function is called. Data mostly flows from the
 * outputs into the views' sinks, while the indicator and detail slots also send something back to
 * the page. The subscriptions go into the bag, so they last as long as its owner keeps it.
 */
#include "trade/panels/BVTradePanelSlots.h"

#include "chart/model/KLineModel.h"
#include "rx/Rx.h"
#include "trade/instrument/summary/BVTechnicalSummary.h"
#include "trade/instrument/summary/BVTradeDetailIndicatorTools.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/panels/BVDataView.h"
#include "trade/panels/BVDetailView.h"
#include "trade/panels/BVIndexView.h"
#include "trade/panels/BVNextOpenTimeView.h"
#include "trade/panels/BVOpenInfoView.h"
#include "trade/panels/BVTradeClosedView.h"

#include <QPointer>

namespace BVTradePanelSlots {

namespace {

using Slot = BVTradeDetailSlot;
using Output = BVTradeDetailPiece::Output;

// Fits a plain list to the sinks that take an optional one. An empty list becomes an optional
// holding an empty list, not an absent value, so code behind the sinks cannot tell "no schedule"
// by testing the optional alone.
std::optional<QStringList> optionalWeek(const QStringList& week) { return week; }

} // namespace

// The views are created without a parent, and nothing here deletes them: whoever takes the piece
// takes charge of its view. The wiring function holds the view as a raw pointer, so it has to be
// called while the view is alive.
void install() {
    BVTradeDetailSlots::install(Slot::closedBanner, [] {
        auto* banner = new BVTradeClosedView;
        return BVTradeDetailPiece{banner, [banner](const Output& out, BVTradeDetailsViewController&, rx::DisposeBag& bag) {
                                      // The schedule and type are only stored by the banner for a
                                      // later tap. The record bound last is what changes its texts
                                      // and may start its countdown.
                                      out.weekTimeArray.map(&optionalWeek).drive(banner->weekTimeArrayBinder()).disposed(bag);
                                      out.tdateType.drive(banner->tdateTypeBinder()).disposed(bag);
                                      out.defaultModel.drive(banner->defaultModelBinder()).disposed(bag);
                                  }};
    });
    BVTradeDetailSlots::install(Slot::openInfo, [] {
        auto* strip = new BVOpenInfoView;
        return BVTradeDetailPiece{strip, [strip](const Output& out, BVTradeDetailsViewController&, rx::DisposeBag& bag) {
                                      out.panelData.drive(strip->panelDataBinder()).disposed(bag);
                                  }};
    });
    BVTradeDetailSlots::install(Slot::nextOpenTime, [] {
        auto* row = new BVNextOpenTimeView;
        return BVTradeDetailPiece{row, [row](const Output& out, BVTradeDetailsViewController&, rx::DisposeBag& bag) {
                                      out.closeTime.drive(row->closeTimeBinder()).disposed(bag);
                                      // This row gets the same schedule and type as the banner,
                                      // each through its own subscription, so neither view depends
                                      // on the other being present.
                                      out.weekTimeArray.map(&optionalWeek).drive(row->weekTimeArrayBinder()).disposed(bag);
                                      out.tdateType.drive(row->tdateTypeBinder()).disposed(bag);
                                  }};
    });
    BVTradeDetailSlots::install(Slot::data, [] {
        auto* tab = new BVDataView;
        return BVTradeDetailPiece{tab, [tab](const Output& out, BVTradeDetailsViewController&, rx::DisposeBag& bag) {
                                      // The streams go straight to the sinks of the tab's inner
                                      // views. Those views must therefore exist by the time the
                                      // wiring runs, and replacing one later would leave its
                                      // stream tied to the old view.
                                      out.buyer.drive(tab->tradeSentimentView()->buyer()).disposed(bag);
                                      out.seller.drive(tab->tradeSentimentView()->seller()).disposed(bag);
                                      out.changePercentageModel.drive(tab->priceChangeView()->changePercentage()).disposed(bag);
                                      out.fiveMinutesPriceRange.drive(tab->priceRangView()->fiveMinutes()).disposed(bag);
                                      out.sixtyMinutesPriceRange.drive(tab->priceRangView()->sixtyMinutes()).disposed(bag);
                                      out.todayPriceRange.drive(tab->priceRangView()->today()).disposed(bag);
                                  }};
    });
    BVTradeDetailSlots::install(Slot::indicator, [] {
        auto* summary = new BVIndexView;
        return BVTradeDetailPiece{summary, [summary](const Output& out, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
                                      // The page arrives as a reference, but the handler is stored
                                      // in the bag and may be called later. The QPointer turns
                                      // null once the page is destroyed, and the trigger then does
                                      // nothing.
                                      QPointer<BVTradeDetailsViewController> weakPage(&page);
                                      // Runs the other way from the bindings below: the view
                                      // signals, and the page reloads its indicators.
                                      summary->indexIndicatorTrigger()
                                          .subscribe([weakPage](const rx::Unit&) {
                                              if (weakPage) weakPage->reloadIndicators();
                                          })
                                          .disposed(bag);
                                      out.updateTime.drive(summary->updateTime()).disposed(bag);
                                      out.indicators.drive(summary->indicators()).disposed(bag);
                                      summary->showIndicators({});
                                  }};
    });
    BVTradeDetailSlots::install(Slot::detail, [] {
        auto* tab = new BVDetailView;
        return BVTradeDetailPiece{tab, [tab](const Output& out, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
                                      // The detail tab takes the schedule in the same wrapped form
                                      // as the banner and the opening-time row, so a change to
                                      // optionalWeek reaches all three.
                                      out.weekTimeArray.map(&optionalWeek).drive(tab->weekTimeArrayBinder()).disposed(bag);
                                      out.tdateType.drive(tab->tdateTypeBinder()).disposed(bag);
                                      out.detailList.drive(tab->valueListBinder()).disposed(bag);
                                      out.dividendTitle.drive(tab->titleBinder()).disposed(bag);
                                      out.dividendValue.drive(tab->dataSourceBinder()).disposed(bag);
                                      out.description.drive(tab->describeStrBinder()).disposed(bag);
                                      out.name.drive(tab->nameBinder()).disposed(bag);
                                      // Guards the height handler below in the same way as the
                                      // indicator slot: a height reported after the page is gone
                                      // is dropped.
                                      QPointer<BVTradeDetailsViewController> weakPage(&page);
                                      // The tab reports its height and the page applies it through
                                      // setDetailHeight. Without this link the page would not
                                      // learn of a height change caused by new content.
                                      tab->detailHeight()
                                          .subscribe([weakPage](double height) {
                                              if (weakPage) weakPage->setDetailHeight(height);
                                          })
                                          .disposed(bag);
                                  }};
    });
}

} // namespace BVTradePanelSlots
