/*
 * Checks the limits on stop loss and take profit prices and amounts, first as plain
 * ProtectionRules functions with worked numbers, then through the two view models. ProtectionFeed
 * holds the input relays, its inputs() goes into transform(), and a Latest on an output keeps the
 * last value sent, so a test can push an input and read the result on the next line. Side 1 is a
 * buy, 2 a sell and 3 stands for neither; mode 1 is entry by amount and 0 entry by price. Tests
 * that compute new prices or amounts first pin the en_US locale, because the results are compared
 * as formatted text.
 */
#include "support/TestSupport.h"
#include "base/orderform/BVProtectionLevelViewModel.h"
#include "foundation/rules/ProtectionRules.h"

#include <gtest/gtest.h>

using S = TakeProfitRangeStatus;

namespace {

// The defaults of 1 for unitNum and rate keep them out of the arithmetic, so a test of pure price
// bounds needs only the step and its number of digits.
BVTradeInfoModel protectionInfo(const char* unitPrice, int priceDigits, const char* unitNum = "1", const char* rate = "1") {
    BVTradeInfoModel info;
    info.unitPrice = QLatin1String(unitPrice);
    info.priceDigits = priceDigits;
    info.unitNum = QLatin1String(unitNum);
    info.rate = QLatin1String(rate);
    return info;
}

// The inputs a block feeds, as relays the test drives.
struct ProtectionFeed {
    // A behavior relay hands its current value to each new subscriber, so this empty text arrives
    // first unless the test skips it.
    rx::BehaviorRelay<QString> preset{QString()};
    rx::BehaviorRelay<BVTradeInfoModel> model;
    rx::BehaviorRelay<QString> reference;
    // Starts with no latest price, which leaves the bounds to depend on the reference alone.
    rx::BehaviorRelay<std::optional<QString>> latest{std::nullopt};
    rx::BehaviorRelay<int> side;
    rx::BehaviorRelay<QString> lots;
    rx::BehaviorRelay<QString> price{QString()};
    rx::BehaviorRelay<QString> amount{QString()};
    // A plain subject replays nothing: a mode sent before the view model has subscribed is lost,
    // and until the first onNext the view model stays in the mode it starts in.
    rx::PublishSubject<int> mode;

    // The block's input record, fields in their declared order.
    BVProtectionLevelViewModel::Input inputs(std::optional<rx::Observable<QString>> presets = {}) const {
        // The record is filled by position, so the order here must follow the declaration of
        // Input; several streams share a type, and swapping two of those would still compile. A
        // stream given as presets takes the place of the preset relay.
        return {presets ? *presets : preset.asObservable(), model.asObservable(), reference.asObservable(),
                latest.asObservable(),  side.asObservable(),  lots.asObservable(),
                price.asObservable(),   amount.asObservable(), mode.asObservable()};
    }

    // These four relays have no initial value of their own, so each test must choose them before
    // the view model subscribes.
    ProtectionFeed(const BVTradeInfoModel& info, const char* ref, int direction, const char* lotCount)
        : model(info), reference(QLatin1String(ref)), side(direction), lots(QLatin1String(lotCount)) {}
};

// Subscribes to a stream for as long as the object lives and keeps the newest value, including one
// replayed during the subscription itself.
template <class T>
struct Latest {
    // Must stay declared before subscription: members are initialized in this order, and the
    // subscribing lambda copies this pointer. Sharing the cell also keeps it alive for as long as
    // the lambda exists.
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
    rx::Disposable subscription;
    explicit Latest(const rx::Observable<T>& source)
        : subscription(source.subscribe([v = value](const T& x) { *v = x; })) {}
    ~Latest() { subscription.dispose(); }
    // Reads as T() when nothing has arrived, so an empty text here may mean either no value or an
    // empty one; has() tells them apart.
    T operator*() const { return value->value_or(T()); }
    bool has() const { return value->has_value(); }
};

} // namespace

TEST(StopLossRules, BoundsKeepOneStepFromOrderAndMarket) {
    bvtest::LocaleScope locale("en_US");
    const auto eurusd = protectionInfo("0.0001", 4);
    // A buy counts from the lower of the order price and the latest price: 1.1995 less one step of
    // 0.0001 is 1.1994. Without a latest price it is 1.2000 less a step, 1.1999.
    EXPECT_EQ(ProtectionRules::stopLossBounds(1, "1.2000", QStringLiteral("1.1995"), eurusd).maxPrice, "1.1994");
    EXPECT_EQ(ProtectionRules::stopLossBounds(1, "1.2000", std::nullopt, eurusd).maxPrice, "1.1999");
    EXPECT_FALSE(ProtectionRules::stopLossBounds(1, "1.2000", std::nullopt, eurusd).minPrice);
    // A sell mirrors this with the higher of the two prices: 100.7 plus one step of 0.1 is 100.8.
    EXPECT_EQ(ProtectionRules::stopLossBounds(2, "100.5", QStringLiteral("100.7"), protectionInfo("0.1", 1)).minPrice, "100.8");
    EXPECT_FALSE(ProtectionRules::stopLossBounds(3, "100.5", std::nullopt, eurusd).minPrice);

    // The limits passed below are a minimum of 1.2 and a maximum of 1.1994. A buy is held to the
    // maximum, which is itself allowed, and a sell to the minimum. Empty text counts as outside
    // the limit of its side.
    const struct { int side; const char* price; S status; } cases[] = {
        {1, "1.1994", S::withinRange}, {1, "1.1995", S::aboveMax}, {1, "", S::aboveMax}, {2, "", S::belowMin},
        {2, "1.1", S::belowMin},       {2, "abc", S::withinRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProtectionRules::stopLossPriceStatus(c.side, QLatin1String(c.price), "1.2", "1.1994"), c.status) << c.price;
    // Losses are negative, so the limit of -5.00 is the smallest loss allowed: -9 is within range
    // and -4 is above the maximum. A lone minus sign is treated like empty text.
    const struct { const char* amount; S status; } amounts[] = {
        {"-", S::aboveMax}, {"", S::aboveMax}, {"-5.00", S::withinRange}, {"-4", S::aboveMax}, {"3", S::aboveMax}, {"-9", S::withinRange},
    };
    for (const auto& c : amounts) EXPECT_EQ(ProtectionRules::stopLossAmountStatus(QLatin1String(c.amount), "-5.00"), c.status) << c.amount;
}

TEST(StopLossRules, ViewModelFollowsPriceAmountAndMode) {
    bvtest::LocaleScope locale("en_US");
    // One step on one lot is worth 0.01 * 100 * 1 = 1.00, so the nearest stop at 99.99 loses 1.00.
    ProtectionFeed feed(protectionInfo("0.01", 2, "100"), "100", 1, "1");
    BVTradeStopLossViewModel viewModel;
    const auto out = viewModel.transform(feed.inputs());
    // All outputs are subscribed before the first mode is sent, so that nothing emitted by a
    // switch is missed.
    Latest<QString> maxPrice(out.maxPrice), maxAmount(out.limitAmount), expected(out.expectedValue), amountOut(out.amountOutput),
        priceOut(out.priceOutput), stopLoss(out.levelPrice), unitMoney(out.unitMoney);
    Latest<QString> minPrice(out.minPrice);
    Latest<S> status(out.rangeStatus), amountStatus(out.amountRangeStatus);

    EXPECT_EQ(*maxPrice, "99.99");
    // Asks has() because reading the value would give an empty text whether or not a minimum had
    // been sent.
    EXPECT_FALSE(minPrice.has());
    EXPECT_EQ(*maxAmount, "-1.00");
    EXPECT_EQ(*unitMoney, "1.00");
    EXPECT_EQ(*status, S::aboveMax);  // nothing typed yet

    feed.price.accept(QStringLiteral("99.97"));
    // (99.97 - 100) * 100 * 1 = -3.00.
    EXPECT_EQ(*expected, "-3.00");
    EXPECT_EQ(*stopLoss, "99.97");
    EXPECT_EQ(*status, S::withinRange);

    // Amount mode starts from the loss of the price, never less than allowed.
    feed.reference.accept(QStringLiteral("100.03"));  // max 100.02, max amount -1.00 → loss at 99.97 is -6.00
    EXPECT_EQ(*expected, "-6.00");
    feed.mode.onNext(1);
    EXPECT_EQ(*amountOut, "-6.00");
    // In amount mode the level price comes from the amount: 100.03 - 8 / 100 = 99.95, although the
    // price input still holds 99.97.
    feed.amount.accept(QStringLiteral("-8"));
    EXPECT_EQ(*stopLoss, "99.95");
    EXPECT_EQ(*amountStatus, S::withinRange);
    feed.amount.accept(QStringLiteral("0.5"));
    EXPECT_EQ(*amountStatus, S::aboveMax);
    // Back in price mode the price of the amount is held to the highest allowed price.
    feed.mode.onNext(0);
    // An amount of 0.5 works out at 100.035 before rounding, which is over the maximum of 100.02,
    // so the maximum is put in.
    EXPECT_EQ(*priceOut, "100.02");
    EXPECT_EQ(*stopLoss, "100.02");
}

TEST(StopLossRules, AmountModeKeepsTheLargerLoss) {
    EXPECT_EQ(ProtectionRules::stopLossAmountOnSwitch("-3.00", "-5.00"), "-5.00");
    EXPECT_EQ(ProtectionRules::stopLossAmountOnSwitch("-8.00", "-5.00"), "-8.00");
}

TEST(StopLossRules, ZeroLotsGiveNoPrice) {
    bvtest::LocaleScope locale("en_US");
    const auto info = protectionInfo("0.01", 2, "100");
    // Turning an amount into a price divides by the lots, so zero lots give an empty text; the
    // opposite direction multiplies and gives 0.00.
    EXPECT_EQ(ProtectionRules::expectedPrice(1, "-5", "100", "0", info), "");
    EXPECT_EQ(ProtectionRules::stopLossMaxAmount(1, "", "99.99", "100", "0", info), "0.00");
    // 0.5 * 2469 * 1 = 1234.5, written with two digits and the en_US thousands separator.
    EXPECT_EQ(ProtectionRules::unitMoney(protectionInfo("0.5", 2, "2469"), "1"), "1,234.50");
}

TEST(StopLossRules, PresetPriceSeedsTheAmount) {
    bvtest::LocaleScope locale("en_US");
    ProtectionFeed feed(protectionInfo("0.01", 2, "100"), "100", 2, "2");
    BVTradeStopLossViewModel viewModel;
    // Drops the empty text the preset relay replays, so the first preset the view model sees is
    // the one sent below.
    const auto out = viewModel.transform(feed.inputs(feed.preset.asObservable().skip(1)));
    Latest<QString> amountOut(out.amountOutput), stopLoss(out.levelPrice);
    feed.preset.accept(QStringLiteral("100.5"));
    // A preset passes through as written, without padding to two digits.
    EXPECT_EQ(*stopLoss, "100.5");
    // A sell on two lots loses (100 - 100.5) * 100 * 2 = -100.00. No mode is sent, so the preset
    // alone fills the amount.
    EXPECT_EQ(*amountOut, "-100.00");
}

TEST(TakeProfitRules, WorkedBuyAndSell) {
    bvtest::LocaleScope locale("en_US");
    const auto info = protectionInfo("0.01", 2, "100");
    EXPECT_EQ(ProtectionRules::takeProfitBounds(1, "100", std::nullopt, info).minPrice, "100.01");
    EXPECT_EQ(ProtectionRules::expectedValue(1, "101", "100", "1", info), "100.00");
    // The inverse of the line before: 50 / (100 * 1) = 0.50 above the reference for a buy. The
    // sell further down goes the same distance below it, to 99.50.
    EXPECT_EQ(ProtectionRules::expectedPrice(1, "50", "100", "1", info), "100.50");
    EXPECT_EQ(ProtectionRules::unitMoney(info, "1"), "1.00");
    EXPECT_EQ(ProtectionRules::takeProfitMinAmount(1, "100.01", "", "100", "1", info), "1.00");
    EXPECT_EQ(ProtectionRules::expectedValue(2, "99", "100", "1", info), "100.00");
    EXPECT_EQ(ProtectionRules::expectedPrice(2, "50", "100", "1", info), "99.50");
    // A latest price beyond the reference moves the bound; the minimum amount counts from the reference.
    EXPECT_EQ(ProtectionRules::takeProfitBounds(1, "100", QStringLiteral("100.2"), info).minPrice, "100.21");
    EXPECT_EQ(ProtectionRules::takeProfitBounds(2, "100", QStringLiteral("99.5"), info).maxPrice, "99.49");
    EXPECT_EQ(ProtectionRules::takeProfitMinAmount(1, "100.21", "", "100", "1", info), "21.00");
    EXPECT_FALSE(ProtectionRules::takeProfitMinAmount(3, "100.21", "", "100", "1", info));
    // No lots: no price earns an amount, and a buy's smallest amount is nothing.
    EXPECT_EQ(ProtectionRules::expectedPrice(1, "50", "100", "0", info), "");
    EXPECT_EQ(ProtectionRules::takeProfitMinAmount(1, "100.01", "", "100", "0", info), "0.00");
    // Switching to price mode with a derived price under a buy's minimum puts the minimum there.
    EXPECT_EQ(ProtectionRules::takeProfitPriceOnSwitch(1, "100.01", "", "100.00"), "100.01");
    // For a sell the limit is a maximum, so a derived 99.80 is pulled down to 99.49.
    EXPECT_EQ(ProtectionRules::takeProfitPriceOnSwitch(2, "", "99.49", "99.80"), "99.49");

    // Both limits are passed for each case, but only the one for the side counts: a buy at 100.01
    // is within range although it lies over the sell maximum of 99.49.
    const struct { int side; const char* price; S status; } cases[] = {
        {1, "100.00", S::belowMin}, {1, "100.01", S::withinRange}, {1, "", S::belowMin}, {2, "", S::aboveMax}, {2, "99.6", S::aboveMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProtectionRules::takeProfitPriceStatus(c.side, QLatin1String(c.price), "100.01", "99.49"), c.status) << c.price;
    EXPECT_EQ(ProtectionRules::takeProfitAmountStatus("", "1.00"), S::belowMin);
    EXPECT_EQ(ProtectionRules::takeProfitAmountOnSwitch("1.00", "1.00"), "1.00");
    EXPECT_EQ(ProtectionRules::takeProfitAmountOnSwitch("0.50", "1.00"), "1.00");
    // An empty derived price, such as zero lots give, also falls back to the minimum.
    EXPECT_EQ(ProtectionRules::takeProfitPriceOnSwitch(1, "100.01", "", ""), "100.01");
}

TEST(TakeProfitRules, ViewModelDerivesPriceFromAmountInAmountMode) {
    bvtest::LocaleScope locale("en_US");
    ProtectionFeed feed(protectionInfo("0.01", 2, "100"), "100", 1, "1");
    BVTradeTakeProfitViewModel viewModel;
    const auto out = viewModel.transform(feed.inputs());
    Latest<QString> minPrice(out.minPrice), minAmount(out.limitAmount), takeProfit(out.levelPrice), expected(out.expectedValue),
        amountOut(out.amountOutput);
    Latest<S> status(out.rangeStatus);
    EXPECT_EQ(*minPrice, "100.01");
    EXPECT_EQ(*minAmount, "1.00");
    EXPECT_EQ(*status, S::belowMin);

    feed.price.accept(QStringLiteral("101"));
    EXPECT_EQ(*expected, "100.00");
    feed.mode.onNext(1);
    EXPECT_EQ(*amountOut, "100.00");
    // The typed 101 becomes 101.00 because the level is now computed from the amount, 100 + 100 /
    // 100, and formatted to the price digits.
    EXPECT_EQ(*takeProfit, "101.00");
    feed.amount.accept(QStringLiteral("50"));
    EXPECT_EQ(*takeProfit, "100.50");
    // A direction other than buy or sell keeps the bounds it had.
    feed.side.accept(3);
    // The rules give no bound for side 3, and the last values sent for the buy must remain.
    EXPECT_EQ(*minPrice, "100.01");
    EXPECT_EQ(*minAmount, "1.00");
}
