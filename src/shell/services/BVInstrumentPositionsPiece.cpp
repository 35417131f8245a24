#include "shell/services/BVInstrumentPositionsPiece.h"

#include "base/model/SubscribeFor.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "rx/Rx.h"
#include "shared/bottombar/BVTradeDetailBottomViewModel.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"

#include <QPointer>
#include <memory>

namespace BVInstrumentPositionsPiece {

void install() {
    BVTradeDetailSlots::install(BVTradeDetailSlot::positions, [] {
        auto* fold = new BVTradePositionBottomView;
        return BVTradeDetailPiece{fold, [fold](const BVTradeDetailPiece::Output& out, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
                                      QPointer<BVTradePositionBottomView> weakFold(fold);
                                      QPointer<BVTradeDetailsViewController> weakPage(&page);
                                      fold->expandStateDidChange = [weakPage](bool expanded) {
                                          if (weakPage) weakPage->showPositions(expanded);
                                      };
                                      page.positionsExpandChanged = [weakFold](bool expanded) {
                                          if (weakFold) weakFold->setExpanded(expanded);
                                      };
                                      bag.insert(subscribeFor(fold, out.name, [](BVTradePositionBottomView& f, const QString& name) { f.updateTitle(name); }));
                                      bag.insert(subscribeFor(fold, out.quoteCode, [weakPage](BVTradePositionBottomView& f, const QString& code) {
                                          if (weakPage) f.contentView()->showInstrument(weakPage, code);
                                      }));
                                      // This instrument's orders in the store.
                                      BVPositionsStore& store = BVPositionsStore::shared();
                                      auto instrumentId = std::make_shared<QString>(page.futureId());
                                      const auto recount = [weakFold, weakPage, &store, instrumentId] {
                                          if (!weakFold || !weakPage) return;
                                          const auto [positions, pending] = instrumentOrderCounts(
                                              store.positionList().value(), store.entrustOrderList().value(), *instrumentId);
                                          weakFold->updateCounts(positions, pending);
                                          weakPage->setPositionsCount(positions + pending);
                                      };
                                      bag.insert(store.positionList().asObservable().subscribe([recount](const auto&) { recount(); }));
                                      bag.insert(store.entrustOrderList().asObservable().subscribe([recount](const auto&) { recount(); }));
                                      bag.insert(out.defaultModel.drive([recount, instrumentId](const BVTradeDetailsDefaultModel& m) {
                                          *instrumentId = m.id;
                                          recount();
                                      }));
                                  }};
    });
}

} // namespace BVInstrumentPositionsPiece
