/*
 * Loads one finished order and turns it into display rows, explained profit formulas and the data
 * of a share card. A load or reload trigger starts the request; its answer is stored and pushed
 * through relays, the order first and the rows last, so a subscriber to the rows finds the rest up
 * to date. A share trigger uses the stored order to fetch prices, then emits both together. The
 * static functions do the arithmetic and texts from the order alone.
 */
#include "positions/history/BVPSHistoryDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/display/RightToLeft.h"
#include "base/model/ErrorTracker.h"
#include "chart/host/BVKLinePeriods.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "positions/detail/BVPositionDetailViewModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"

#include <QLocale>
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"

namespace {

// The key is the Chinese text itself; the colon is added after translation, so the keys carry
// none.
QString historyTitle(const char* key, bool colon = true) {
    return sys::localized(QString::fromUtf8(key)) + (colon ? QStringLiteral(":") : QString());
}

// Text that is not a number gives an empty date instead of a wrong one.
QString historyDate(const QString& seconds) { return strictDouble(seconds) ? timestampDateTimeText(seconds) : QString(); }

QString historyMoney(const QString& text) { return formattedDecimal(text, 2, true); }

QString accountText(const BVPSPositionItemModel& order) {
    return sys::localized(order.demoMode == QLatin1String("1") ? QStringLiteral("模拟账户") : QStringLiteral("真实账户"));
}

// Blank or unreadable text counts as 0, which makes any product it enters 0 as well.
double numberOr0(const QString& text) { return strictDouble(text).value_or(0); }

// The price difference times lots, contract size and rate, written out.
QList<BVPLExplainModel> explanationHead(const BVPSPositionItemModel& order) {
    // The subtraction is written so that a gain comes out positive: close minus open for a buy,
    // open minus close for a sell. grossProfit uses the same order, and the two must stay in step.
    const bool buy = order.isBuy();
    // The brackets are swapped for right-to-left screens, where the items run the other way and
    // the pair would otherwise open outwards.
    const bool rtl = isInterfaceRightToLeft();
    const int digits = int(order.priceDigits);
    const BVPLExplainModel close{formattedText(order.saleprice, digits), sys::localized(QStringLiteral("平仓价格"))};
    const BVPLExplainModel open{formattedText(order.price, digits), sys::localized(QStringLiteral("开仓价格"))};
    QList<BVPLExplainModel> items{{rtl ? QStringLiteral(")") : QStringLiteral("("), {}},
                                  buy ? close : open,
                                  {QStringLiteral("-"), {}},
                                  buy ? open : close,
                                  {rtl ? QStringLiteral("(") : QStringLiteral(")"), {}},
                                  {QStringLiteral("×"), {}},
                                  {localizedDecimalText(order.nums), sys::localized(QStringLiteral("交易数量"))},
                                  {QStringLiteral("×"), {}},
                                  {localizedDecimalText(order.snums), sys::localized(QStringLiteral("合约大小"))}};
    // The rate is written out just for currencies other than USD, while grossProfit multiplies by
    // it in either case.
    if (order.moneyInfo.code != QLatin1String("USD")) {
        items.append({QStringLiteral("×"), {}});
        items.append({localizedDecimalText(order.rate),
                      sys::localized(QStringLiteral("汇率")) + QLatin1Char('(') + order.moneyInfo.code + QStringLiteral("/USD)")});
    }
    return items;
}


} // namespace

struct BVPSHistoryDetailViewModel::Private : BVBaseViewModel::Private {
    BVPositionsServices s;
    QString ordersn;
    // The last order loaded; empty before the first answer, and a share tap does nothing until
    // then.
    std::optional<BVPSPositionItemModel> order;
    // Starts without a value, so that "not loaded yet" differs from an empty list.
    rx::BehaviorRelay<std::optional<QList<BVTradeSuccessModel>>> rows{std::nullopt};
    rx::BehaviorRelay<std::optional<BVPSPositionItemModel>> shown{std::nullopt};
    rx::BehaviorRelay<QList<BVPLExplainModel>> net{{}};
    rx::BehaviorRelay<QList<BVPLExplainModel>> gross{{}};
    // A one-time event and not a state: a late subscriber gets no old share, which would open the
    // card again.
    rx::PublishSubject<std::pair<QuoteList, BVPSPositionItemModel>> share;
};

BVPSHistoryDetailViewModel::BVPSHistoryDetailViewModel(BVPositionsServices services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->s = std::move(services);
}

BVPSHistoryDetailViewModel::~BVPSHistoryDetailViewModel() = default;

BVPSHistoryDetailViewModel::Private* BVPSHistoryDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

// The amount's shortest decimal text at two places; a plus for any amount above 0, a loss keeps its
// own minus.
QString BVPSHistoryDetailViewModel::signedMoney(double value) {
    // The shortest exact text keeps all significant digits, so the cut to two places happens once,
    // in historyMoney.
    const QString text = historyMoney(QString::number(value, 'f', QLocale::FloatingPointShortest));
    return (value > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + text;
}

double BVPSHistoryDetailViewModel::grossProfit(const BVPSPositionItemModel& order) {
    // A buy opened at 100 and closed at 102 has a difference of 2; with 2 lots, contract size 10
    // and rate 1 the result is 1 × (10 × (2 × 2)) = 40. A sell at the same prices gives -40.
    const double diff = order.isBuy() ? order.saleprice - order.price : order.price - order.saleprice;
    return numberOr0(order.rate) * (numberOr0(order.snums) * (numberOr0(order.nums) * diff));
}

QList<BVPLExplainModel> BVPSHistoryDetailViewModel::grossExplanation(const BVPSPositionItemModel& order) {
    QList<BVPLExplainModel> items = explanationHead(order);
    items.append({QStringLiteral("="), {}});
    // Shows the same figure as the profit row in closedRows, since both call grossProfit.
    items.append({signedMoney(grossProfit(order)), sys::localized(QStringLiteral("平仓盈亏"))});
    return items;
}

QList<BVPLExplainModel> BVPSHistoryDetailViewModel::netExplanation(const BVPSPositionItemModel& order) {
    const double swap = numberOr0(order.overnightFees);
    QList<BVPLExplainModel> items = explanationHead(order);
    items.append({QStringLiteral("+"), {}});
    // A charge is stored as a positive number, so it is written with its minus in brackets after
    // the plus sign; zero is written plain.
    items.append({swap != 0 ? QStringLiteral("(- ") + historyMoney(order.overnightFees) + QStringLiteral(" )") : historyMoney(order.overnightFees),
                  sys::localized(QStringLiteral("隔夜费"))});
    items.append({QStringLiteral("="), {}});
    // With a gross profit of 12 and a charge of 1.5 the result is 10.5, shown as "$+10.50".
    items.append({signedMoney(grossProfit(order) - swap), sys::localized(QStringLiteral("平仓净盈亏"))});
    return items;
}

QList<BVTradeSuccessModel> BVPSHistoryDetailViewModel::closedRows(const BVPSPositionItemModel& order) {
    const int digits = int(order.priceDigits);
    const QString unset = sys::localized(QStringLiteral("未设置"));
    // An empty level means none was set; others use the instrument's own number of decimals.
    const auto level = [&](const QString& text) { return text.isEmpty() ? unset : formattedDecimal(text, digits, true); };
    const double swap = numberOr0(order.overnightFees);
    // The positions matter: the screen picks special cells for indexes 8, 10 and 11 and a copy
    // cell for index 1. The margin row carries discount and margin in one string, so 5 and 20
    // become "5&20".
    return {
        {historyTitle("交易账户"), accountText(order)},
        {historyTitle("订单ID"), order.ordersn},
        {historyTitle("开仓方式"), sys::localized(order.buytype == QLatin1String("1") ? QStringLiteral("用户开仓") : QStringLiteral("挂单开仓"))},
        {historyTitle("开仓时间"), historyDate(order.createTime)},
        {historyTitle("平仓原因"), order.saletypeName},
        {historyTitle("平仓时间"), historyDate(order.endTime)},
        {historyTitle("止盈"), level(order.stopProfit)},
        {historyTitle("止损"), level(order.stoploss)},
        {historyTitle("平仓盈亏", false), signedMoney(grossProfit(order))},
        // A charge is shown with its one minus sign, a credit with a plus.
        {historyTitle("隔夜费"), signedMoney(-swap)},
        {historyTitle("保证金"), order.discount + QLatin1Char('&') + order.marginAmount},
        {historyTitle("抵金券"), QStringLiteral("$") + historyMoney(order.discount)},
        {historyTitle("交易费"), QStringLiteral("$") + historyMoney(order.tradingFee)},
    };
}

QList<BVTradeSuccessModel> BVPSHistoryDetailViewModel::cancelledRows(const BVPSPositionItemModel& order) {
    const QString unset = sys::localized(QStringLiteral("未设置"));
    const auto level = [&](const QString& text) { return text.isEmpty() ? unset : historyMoney(text); };
    // The screen recognises a cancelled order by these seven rows, and index 1 must stay the order
    // number for the copy cell.
    return {
        {historyTitle("交易账户"), accountText(order)},
        {historyTitle("订单ID"), order.ordersn},
        {historyTitle("创建时间"), historyDate(order.createTime)},
        {historyTitle("撤销时间"), historyDate(order.endTime)},
        {historyTitle("撤销原因"), order.saletypeName},
        {historyTitle("止盈"), level(order.stopProfit)},
        {historyTitle("止损"), level(order.stoploss)},
    };
}

QString BVPSHistoryDetailViewModel::shareCandlePeriod(const QString& openTime, const QString& closeTime) {
    const auto open = strictDouble(openTime);
    const auto close = strictDouble(closeTime);
    // Unreadable times, or a close before the open, give no period; equal times are accepted as an
    // age of 0.
    if (!open || !close || *open > *close) return {};
    // The difference of the timestamps is divided by 60, so times 3600 seconds apart pass an age
    // of 60 minutes.
    return periodForOrderAge((*close - *open) / 60, QStringLiteral("1d"));
}

BVPSHistoryDetailViewModel::Output BVPSHistoryDetailViewModel::transform(const Input& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const BVPositionsServices services = p->s;
    p->ordersn = input.ordersn;
    // The first load and the error view's retry share one path. flatMapLatest drops a request
    // still running when a new trigger arrives, so an older answer cannot overwrite a newer one.
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable())
                   .flatMapLatest([this, p, services](const rx::Unit&) {
                       // The failure is tracked first and swallowed afterwards, inside the inner
                       // stream. Otherwise the error would end the outer stream and a retry would
                       // have no effect.
                       return loading.track(error.track(services.requests->requestJSON(BVEndpoint::positionHistoryDetail(p->ordersn)).asObservable()))
                           .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                   })
                   .subscribe([p](const sys::JSON& json) {
                       const BVPSPositionItemModel order(json);
                       p->order = order;
                       p->shown.accept(order);
                       // "-1" marks a cancelled order. It has no profit to explain, so both
                       // explanation relays keep the value they had.
                       if (order.orderStatus == QLatin1String("-1")) {
                           p->rows.accept(cancelledRows(order));
                           return;
                       }
                       // Both explanations go out before the rows, so they are in place when the
                       // profit row appears.
                       p->net.accept(netExplanation(order));
                       p->gross.accept(grossExplanation(order));
                       p->rows.accept(closedRows(order));
                   }));
    bag.insert(input.shareTrigger
                   .flatMapLatest([this, p, services](const rx::Unit&) -> rx::Observable<QuoteList> {
                       // The trigger is ignored while no order is loaded.
                       if (!p->order) return rx::empty<QuoteList>();
                       const BVPSPositionItemModel& order = *p->order;
                       // A buy asks for the "sale" prices and a sell for the "buy" prices, the
                       // side on which each is closed. The order's end time is passed along with
                       // the period.
                       const BVAPI api = BVEndpoint::kLineData(order.futureId, shareCandlePeriod(order.createTime, order.endTime),
                                                          order.isBuy() ? QStringLiteral("sale") : QStringLiteral("buy"), order.endTime, 30);
                       // Progress goes to hudLoading and not to loading, and the failure is not
                       // tracked as an error. An empty bar list takes its place, so the share
                       // still goes through without a price line.
                       return hudLoading.track(services.requests->requestJSON(api).asObservable().map([](const sys::JSON& json) { return barsFromLines(json); }))
                           .catchError([](const rx::Error&) { return rx::just(QuoteList()); });
                   })
                   .subscribe([p](const QuoteList& bars) {
                       if (p->order) p->share.onNext({bars, *p->order});
                   }));
    Output out;
    // The empty start value is filtered out, so a subscriber hears nothing before the first load
    // and afterwards gets the latest rows at once.
    out.list = p->rows.asObservable().compactMap([](const std::optional<QList<BVTradeSuccessModel>>& rows) { return rows; });
    out.model = p->shown.asObservable().compactMap([](const std::optional<BVPSPositionItemModel>& order) { return order; });
    // Unlike the two above, the explanations deliver their empty start list on subscription.
    out.netPLModel = p->net.asObservable();
    out.pLModel = p->gross.asObservable();
    out.modeShareVC = p->share.asObservable();
    return out;
}
