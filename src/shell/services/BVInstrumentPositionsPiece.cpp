#include "shell/services/BVInstrumentPositionsPiece.h"

#include "foundation/records/BVPSPositionItemModel.h"
#include "foundation/records/BVPSPositionModel.h"
#include "foundation/records/BVTradeDetailsDefaultModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "rx/Rx.h"
#include "shared/bottombar/BVTradeDetailBottomViewModel.h"
#include "trade/instrument/BVTradeDetailSlots.h"
#include "trade/instrument/BVTradeDetailsViewController.h"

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
                                      bag.insert(out.name.drive([weakFold](const QString& name) {
                                          if (weakFold) weakFold->updateTitle(name);
                                      }));
                                      bag.insert(out.quoteCode.drive([weakFold, weakPage](const QString& code) {
                                          if (weakFold && weakPage) weakFold->contentView()->showInstrument(weakPage, code);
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
