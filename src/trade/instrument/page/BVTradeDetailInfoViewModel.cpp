/*
 * Turns the contract details record into the four drivers of the details tab. Relays made in
 * transform() stand between the subscriptions and the drivers, so there are empty values to show
 * until a record arrives, and the subscriptions go into the bag from disposeBag().
 */
#include "trade/instrument/page/BVTradeDetailInfoViewModel.h"

#include "foundation/models/trade/BVProductTradeTimeModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

BVTradeDetailInfoViewModel::InfoOutput BVTradeDetailInfoViewModel::transform(const InfoInput& input) {
    rx::BehaviorRelay<QString> description{{}};
    rx::BehaviorRelay<QList<BVTradeSuccessModel>> detailList{{}};
    rx::BehaviorRelay<QString> dividendTitle{{}};
    rx::BehaviorRelay<QList<BVTradeDetailDividenDetail>> dividendValue{{}};
    rx::DisposeBag& bag = disposeBag();

    // [=] copies the relays into the handler; they are locals of transform(), so a capture by
    // reference would dangle once it returns.
    bag.insert(input.infoModel.subscribe([=](const BVTradeDetailInfoModel& info) {
        dividendTitle.accept(info.dividendTitle);
        dividendValue.accept(info.dividendValue);
        description.accept(BVTradeDetailLayout::introductionText(info.description));
    }));
    // Only a new contract-details record rebuilds the rows, once basics and hours have both come.
    bag.insert(input.infoModel
                   .withLatestFrom(rx::combineLatest(input.defaultModel, input.tradeTimeModel),
                                   [](const BVTradeDetailInfoModel& info,
                                      const std::tuple<BVTradeDetailsDefaultModel, BVProductTradeTimeModel>& latest) {
                                       // The tuple follows the combineLatest order: 0 is the
                                       // basics, 1 the trading hours.
                                       return BVTradeDetailLayout::detailRows(info, std::get<0>(latest), std::get<1>(latest));
                                   })
                   .bind(detailList));
    return {description.asDriver(), detailList.asDriver(), dividendTitle.asDriver(), dividendValue.asDriver()};
}
