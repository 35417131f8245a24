/*
 * Turns the order, its trade data and the user's edits into the streams that a form for changing
 * an open order's take-profit and stop-loss shows, and saves those levels. The order seeds almost
 * everything: it sets the codes by which quotes and trade events are matched, and its own levels
 * open the blocks. Order, trade data, switches, texts and live price meet in one combined form,
 * and both the proposals and the save read the latest value of that form. A save first checks the
 * levels, then sends the request, and writes accepted levels into the positions store before it
 * reports success. The shared private state outlives single callbacks, and its end signal cuts off
 * a save still running when the view model goes.
 */
#include "positions/detail/BVPSPositionsEditViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/services/BVCloseChain.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/UserEventRecords.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"

#include <QLocale>

namespace {

// Unreadable or empty text counts as 0 here, so callers get a number in every case and cannot tell
// a missing price from a real zero.
double editLenient(const QString& text) { return parsedDouble(text).value_or(0); }

// The digits come from server data, so they are clamped to 0 to 15 before they serve as a
// precision. A limit of 2650.01 with 2 digits reads "2650.01".
QString editRefusalText(const char* key, double limit, int digits) {
    return sys::localized(QString::fromUtf8(key)).arg(QString::number(limit, 'f', std::clamp(digits, 0, 15)));
}

// The order type as a decimal integer with an optional sign; 1 for anything else.
int editOrderType(const QString& text) {
    // A number too large for an int fails the conversion just as letters do, so it also ends as 1.
    // Readable values other than 1 pass through, and the checks and proposals treat them as the
    // sell side.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 1;
}

// The shortest text goes through the text formatter rather than being cut to digits here, so
// proposals take the same path as the order's existing levels.
QString editProposalText(double value, int digits) {
    return formattedDecimal(QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest), digits, false);
}

// The accepted stops go into the stored position at once, without waiting for the next pull.
void storeAcceptedStops(BVPositionsStore& store, const QString& orderId, const QString& profit, const QString& loss) {
    // The edits go to a local list; observers of the store learn of them only through accept()
    // below.
    QList<BVPSPositionModel> groups = store.positionList().value();
    bool changed = false;
    for (BVPSPositionModel& group : groups)
        for (BVPSPositionItemModel& item : group.list)
            if (item.id == orderId) {
                item.stopProfit = profit;
                item.stoploss = loss;
                // The search goes on after a match, so an order listed in several groups is
                // updated in each of them.
                changed = true;
            }
    // Without a match nothing is published, which spares observers a refresh with unchanged
    // positions.
    if (changed) store.positionList().accept(groups);
}

// After a lost answer the reloaded positions tell what the server kept.
rx::Observable<rx::Unit> reloadPositionsAfterLostStops(const BVPositionsServices& services, const QString& demoMode) {
    // The reload uses the order's own demo mode, so it asks for the account the lost request was
    // meant for.
    return reloadPositionsAndBill(services, demoMode).mapToUnit();
}

} // namespace

// For a buy the level must lie above both prices, and the current price is tested first. With open
// 2650, current 2640, a step of 0.01 and 2 digits, 2645 passes the first test and fails the
// second, so the toast names 2650.01. The named limit belongs to the test that failed, not to the
// stricter of the two.
std::optional<QString> takeProfitRefusal(int orderType, const QString& price, const QString& current, const QString& open,
                                         const BVTradeInfoModel& info) {
    const double p = editLenient(price), c = editLenient(current), o = editLenient(open), u = editLenient(info.unitPrice);
    if (orderType == 1) {
        if (p <= c) return editRefusalText("最小止盈价为", c + u, info.priceDigits);
        if (p <= o) return editRefusalText("最小止盈价为", o + u, info.priceDigits);
        return std::nullopt;
    }
    if (p > c) return editRefusalText("最大止盈价为", c - u, info.priceDigits);
    if (p > o) return editRefusalText("最大止盈价为", o - u, info.priceDigits);
    return std::nullopt;
}

// The mirror of the take-profit check: a buy's stop must lie below both prices, a sell's above
// both, and equality is refused. For a sell opened at 2650 with the current price at 2640 and a
// step of 0.01, 2645 clears the current price but not the open one, so the limit shown is 2650.01.
std::optional<QString> stopLossRefusal(int orderType, const QString& price, const QString& current, const QString& open,
                                       const BVTradeInfoModel& info) {
    const double p = editLenient(price), c = editLenient(current), o = editLenient(open), u = editLenient(info.unitPrice);
    if (orderType == 1) {
        if (p >= c) return editRefusalText("最大止损价为", c - u, info.priceDigits);
        if (p >= o) return editRefusalText("最大止损价为", o - u, info.priceDigits);
        return std::nullopt;
    }
    if (p <= c) return editRefusalText("最小止损价为", c + u, info.priceDigits);
    if (p <= o) return editRefusalText("最小止损价为", o + u, info.priceDigits);
    return std::nullopt;
}

// Starting from the better of the two prices puts the proposal beyond both. With open 2000 and
// current 2100 a buy gets about 2110.5, from 2100, and a sell 1990, from 2000.
QString proposedTakeProfit(const QString& existing, int orderType, const QString& open, const QString& current, int digits) {
    if (!existing.isEmpty()) return formattedDecimal(existing, digits, false);
    const double o = editLenient(open), c = editLenient(current);
    const double value = orderType == 1 ? std::max(o, c) * 1.005 : std::min(o, c) * 0.995;
    return editProposalText(value, digits);
}

// Only the open price counts here, so the proposal does not depend on a quote having arrived. An
// open price of 2000 gives 1990 for a buy and about 2010 for a sell.
QString stopLossDefaultPrice(const QString& existing, int orderType, const QString& open, int digits) {
    if (!existing.isEmpty()) return formattedDecimal(existing, digits, false);
    const double o = editLenient(open);
    return editProposalText(orderType == 1 ? o * 0.995 : o * 1.005, digits);
}

// The C locale writes a dot and no group separators whatever the user's language, so the test for
// a dot holds. 2650.25 stays as it is, while 2650 gains ".0".
QString shortestPriceText(double price) {
    QString text = QLocale::c().toString(price, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

// The switch decides, not the text: what was typed into a block that is now off must not reach the
// request.
QString effectiveTriggerPrice(const QString& text, bool on) { return on ? text : QString(); }

namespace {

// The order being changed and what the form reads of it; before an order comes, a buy of two decimals.
struct PositionEditOrder {
    std::optional<BVPSPositionItemModel> order;
    int type = 1;
    int digits = 2;
    QString lots;
    QString openPrice;
    QString existingProfit, existingLoss;
};

// The initialiser is positional, so its order must follow the fields of the struct. Existing
// levels are formatted to the order's digits once here, and the proposals and the opening of the
// blocks both read that text.
PositionEditOrder positionEditOrder(const BVPSPositionItemModel& order) {
    const int digits = int(order.priceDigits);
    return {order, editOrderType(order.orderType), digits, order.nums, shortestPriceText(order.price),
            formattedDecimal(order.stopProfit, digits, false), formattedDecimal(order.stoploss, digits, false)};
}

// The order's closing price at `quote`, and its profit there.
std::pair<QString, double> positionEditLiveFigures(const BVMarketSocketModel& quote, const BVPSPositionItemModel& order) {
    // A buy is closed at the sale price and a sell at the buy price, so the two sides see
    // different figures from one quote.
    const bool buy = order.isBuy();
    const double closing = buy ? quote.salePrice : quote.buyPrice;
    const auto nums = strictDouble(order.nums), snums = strictDouble(order.snums), rate = strictDouble(order.rate);
    // The sign turns a falling price into a gain for a sell. With nums 0.5, snums 100, rate 1 and
    // an open price of 2650, a closing price of 2652 gives 100 for a buy and -100 for a sell. If
    // one of the three texts is not a number the profit is 0, while the price is still reported.
    const double profit = nums && snums && rate ? (buy ? 1 : -1) * *snums * *rate * *nums * (closing - order.price) : 0;
    return {formattedText(closing, int(order.priceDigits)), profit};
}

// Both blocks as the user left them.
struct PositionEditBlocks {
    bool profitOn = false;
    QString profitText;
    bool lossOn = false;
    QString lossText;
};

// What a proposal and a save read.
struct PositionEditForm {
    PositionEditOrder edited;
    std::optional<BVTradeInfoModel> info;
    PositionEditBlocks blocks;
    QString currentPrice;
};

// The checks against the current and the open price, then the request; a refusal is a toast and
// sends nothing. The accepted stops go into the stored position as the answer comes.
rx::Observable<std::pair<QString, QString>> positionEditSave(const BVPositionsServices& services, const BVBaseViewModel& owner,
                                                             const PositionEditForm& form) {
    // Before an order has come there is nothing to change, so the tap ends without a request or a
    // toast.
    if (!form.edited.order) return rx::empty<std::pair<QString, QString>>();
    const BVTradeInfoModel info = form.info.value_or(BVTradeInfoModel());
    const int type = form.edited.type;
    const QString profit = effectiveTriggerPrice(form.blocks.profitText, form.blocks.profitOn);
    const QString loss = effectiveTriggerPrice(form.blocks.lossText, form.blocks.lossOn);
    std::optional<QString> refusal;
    if (form.blocks.profitOn) refusal = takeProfitRefusal(type, profit, form.currentPrice, form.edited.openPrice, info);
    // The stop-loss is checked only if the take-profit passed, so one tap shows at most one
    // refusal. A block that is off is not checked at all.
    if (!refusal && form.blocks.lossOn) refusal = stopLossRefusal(type, loss, form.currentPrice, form.edited.openPrice, info);
    if (refusal) {
        if (services.toast) services.toast->show(BVToastService::Message, *refusal);
        return rx::empty<std::pair<QString, QString>>();
    }
    // The request and the store get the canonical texts, while the caller is later told the texts
    // as they stood in the form.
    const QString sentProfit = canonicalDecimalString(profit), sentLoss = canonicalDecimalString(loss);
    const QString orderId = form.edited.order->id, demoMode = form.edited.order->demoMode;
    auto request = services.requests->requestJSON(BVEndpoint::positionOrderSetStopProfitStopLoss(orderId, sentProfit, sentLoss, demoMode))
                       .asObservable()
                       .take(1)
                       .doOn(
                           [services, orderId, sentProfit, sentLoss](const sys::JSON&) {
                               // This runs upstream of the success value, so the store already
                               // holds the new levels when the screen hears of the save.
                               if (services.positions) storeAcceptedStops(*services.positions, orderId, sentProfit, sentLoss);
                           },
                           [services, demoMode](const rx::Error& e) {
                               // Only a lost answer leaves the outcome open. Other errors pass by
                               // here and go on to the error tracker.
                               if (!BVNetworkError::answerLost(e) || !services.positions) return;
                               // Nobody knows whether the stops were kept: the notice stands until
                               // the reloaded positions show it.
                               BVUnconfirmedNotice::holdUntil(services.toast, reloadPositionsAfterLostStops(services, demoMode));
                           });
    // The order matters: the trackers must see the error before catchError turns it into an empty
    // stream. Without that last step one failed save would end the whole save stream, and later
    // taps would do nothing.
    return owner.hudLoading.track(owner.error.track(request))
        .map([profit, loss](const sys::JSON&) { return std::pair(profit, loss); })
        .catchError([](const rx::Error&) { return rx::empty<std::pair<QString, QString>>(); });
}

} // namespace

// The two codes are written when the order arrives and used by the quote and delivery
// subscriptions made in transform().
struct BVPSPositionsEditViewModel::Private : BVBaseViewModel::Private {
    BVFollowedCode quoteCode;  // matched where quotes arrive
    BVFollowedCode ordersn;    // matched where trade events arrive
    // The view model's end: a save under way ends with it, whoever still watches its outcome.
    rx::PublishSubject<rx::Unit> ended;
};

// The cast holds because the constructor hands the base a Private of this very type.
BVPSPositionsEditViewModel::Private* BVPSPositionsEditViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVPSPositionsEditViewModel::BVPSPositionsEditViewModel(BVPositionsServices services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

// The destructor body runs before the base class is torn down, so a running save is cut off while
// the loading and error trackers it refers to still exist.
BVPSPositionsEditViewModel::~BVPSPositionsEditViewModel() { d_func()->ended.onNext(rx::Unit()); }

BVPSPositionsEditViewModel::PositionsEditOutput BVPSPositionsEditViewModel::transform(const PositionsEditInput& input) {
    auto* d = d_func();
    // The callback below holds the private state by shared pointer, so it does not depend on the
    // view model's lifetime.
    const std::shared_ptr<Private> followed = sharedD<Private>();
    // The screen hands the order and its data once, in streams that end; the state they seed
    // stays, and later bindings read it rather than starting it again.
    const auto edited = rx::merge(input.positionModel, rx::never<BVPSPositionItemModel>())
                            .doOnNext([followed](const BVPSPositionItemModel& order) {
                                // The codes are set before the order travels on, so they are in
                                // place by the time anything downstream sees it.
                                followed->quoteCode.set(order.quoteCode);
                                followed->ordersn.set(order.ordersn);
                            })
                            .map(&positionEditOrder)
                            .startWith(PositionEditOrder())
                            .shareReplay(1);
    // The placeholder has no order and is dropped here, so these subscribers wait for a real one.
    const auto order = edited.compactMap([](const PositionEditOrder& e) { return e.order; });
    const auto info = rx::merge(input.tradeInfoModel, rx::never<BVTradeInfoModel>()).shareReplay(1);
    // Quotes and trade events are matched where they arrive and applied on the main thread.
    const auto live = m_services.quoteFeed->quotesFor(d->quoteCode).observeOn(m_services.mainScheduler).withLatestFrom(order, &positionEditLiveFigures).share();
    // The empty seed lets the form exist before the first quote. The profit below has no seed and
    // stays silent until then.
    const auto currentPrice = live.map([](const std::pair<QString, double>& figures) { return figures.first; }).startWith(QString()).shareReplay(1);
    const auto profitLoss = live.map([](const std::pair<QString, double>& figures) { return figures.second; }).shareReplay(1);
    const auto delivered = deliveriesOf(m_services, d->ordersn).share();

    // A level the order has opens its block with that price.
    const auto existing = [&edited](QString PositionEditOrder::*level) {
        // Orders without a level are filtered out, so they neither open a block nor push an empty
        // proposal.
        return edited.map([level](const PositionEditOrder& e) { return e.*level; }).filter([](const QString& text) { return !text.isEmpty(); });
    };
    const auto existingProfit = existing(&PositionEditOrder::existingProfit), existingLoss = existing(&PositionEditOrder::existingLoss);
    // This yields false first and true once a level is found. It never goes back to false; only
    // the user's switch can close the block again.
    const auto opens = [](const rx::Observable<QString>& level) { return level.map([](const QString&) { return true; }).startWith(false).shareReplay(1); };
    const auto profitIsOpen = opens(existingProfit), lossIsOpen = opens(existingLoss);
    // Every input has a first value, so the blocks combine at once, and for each switch the latest
    // event wins. Proposals are not fed in here: a proposed price counts only after it comes back
    // through the price inputs.
    const auto blocks = rx::combineLatest(rx::merge(profitIsOpen, input.stopProfitIsOn), input.stopProfitPrice.startWith(QString()),
                                          rx::merge(lossIsOpen, input.stopLossIsOn), input.stopLossPrice.startWith(QString()),
                                          [](bool profitOn, const QString& profit, bool lossOn, const QString& loss) {
                                              return PositionEditBlocks{profitOn, profit, lossOn, loss};
                                          });
    // Trade data is seeded with nothing, otherwise its absence would hold back the whole form and
    // with it each proposal and save.
    const auto form = rx::combineLatest(edited, info.map([](const BVTradeInfoModel& i) { return std::optional(i); }).startWith(std::nullopt), blocks,
                                        currentPrice,
                                        [](const PositionEditOrder& edited, const std::optional<BVTradeInfoModel>& info, const PositionEditBlocks& blocks,
                                           const QString& price) { return PositionEditForm{edited, info, blocks, price}; })
                          .shareReplay(1);
    // A block switched on proposes the order's level, or one half a percent beyond the prices.
    const auto profitProposal = rx::merge(existingProfit, input.takeProfitOnSubject.withLatestFrom(form, [](const rx::Unit&, const PositionEditForm& f) {
                                              // The price is read at the moment of switching on,
                                              // so later quotes do not move a proposal already
                                              // made.
                                              return proposedTakeProfit(f.edited.existingProfit, f.edited.type, f.edited.openPrice, f.currentPrice, f.edited.digits);
                                          })).shareReplay(1);
    const auto lossProposal = rx::merge(existingLoss, input.stopLossOnSubject.withLatestFrom(form, [](const rx::Unit&, const PositionEditForm& f) {
                                            return stopLossDefaultPrice(f.edited.existingLoss, f.edited.type, f.edited.openPrice, f.edited.digits);
                                        })).shareReplay(1);
    // One save at a time: taps while one runs are dropped.
    const BVPositionsServices services = m_services;
    // The form is captured at the tap, so edits and quotes that come later do not alter a running
    // save. A refused save ends as an empty stream, which frees the next tap at once.
    const auto saved = input.saveTrigger.withLatestFrom(form, [](const rx::Unit&, const PositionEditForm& f) { return f; })
                           .flatMapFirst([this, services](const PositionEditForm& f) { return positionEditSave(services, *this, f); })
                           .takeUntil(d->ended.asObservable())
                           .shareReplay(1);

    // The order stream belongs in this list because its side effect sets the followed codes,
    // whether or not the screen watches an output built on it.
    rx::keepRunning(disposeBag(), edited, info, live, currentPrice, profitLoss, delivered, profitIsOpen, lossIsOpen, form, profitProposal, lossProposal,
                    saved);
    PositionsEditOutput output;
    output.updatePositionModel = order;
    // Type, lots and open price first deliver the placeholder's values, 1 and two empty texts, and
    // then the order's.
    output.orderType = edited.map([](const PositionEditOrder& e) { return e.type; });
    output.detailModel = info;
    output.lotSize = edited.map([](const PositionEditOrder& e) { return e.lots; });
    output.openPrice = edited.map([](const PositionEditOrder& e) { return e.openPrice; });
    output.defaultStopProfitPrice = profitProposal;
    output.stopProfitDefaultIsOpen = profitIsOpen;
    output.defaultStoplossPrice = lossProposal;
    output.stopLossDefaultIsOpen = lossIsOpen;
    output.setSuccess = saved;
    output.positionDeliveredSubject = delivered;
    output.currentPrice = currentPrice;
    output.profitLoss = profitLoss;
    return output;
}
