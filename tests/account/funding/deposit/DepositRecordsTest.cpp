// The deposit and checkout records, the method rows and the money rules of the deposit page.
#include "account/checkout/BVCheckoutModels.h"
#include "account/deposit/BVDepositAdjustModel.h"
#include "account/deposit/BVDepositRules.h"
#include "account/deposit/BVDepositWayList.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVDepositModel.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using bvtest::json;

// Wrongly shaped input must still give a usable record: the cases below cover absent keys, null,
// an array where text belongs and an object where a list belongs, and each leaves the field at ""
// or an empty list.
TEST(CheckoutRecords, DecodeWhateverTheAnswerHolds) {
    const BVBankCheckoutModel empty(json("{}"));
    EXPECT_EQ(empty.orderInfo, BVBankCheckoutOrderInfo());
    EXPECT_TRUE(empty.channels.isEmpty());

    // The price arrives as a JSON number and is kept as its decimal text. The answer has
    // "channels" twice: the list inside payinfo is read, while the top-level one is an object and
    // leaves bank.channels empty.
    const BVBankCheckoutModel bank(json(R"({"orderinfo":{"payprice":1776.78,"expiretime":null,"currency_symbol":"¥","ordersn":["x"]},
        "payinfo":{"pay_bankname":"Bank","channels":[{"name":"Pay"},"odd"]},"channels":{"name":"no list"}})"));
    EXPECT_EQ(bank.orderInfo.payprice, "1776.78");
    EXPECT_EQ(bank.orderInfo.expireTime, "");
    EXPECT_EQ(bank.orderInfo.ordersn, "");
    EXPECT_EQ(bank.payInfo.payBankname, "Bank");
    // Checked with ASSERT because the indexing below needs both elements. The odd string keeps its
    // place as a default channel, so the positions still match those in the answer.
    ASSERT_EQ(bank.payInfo.channels.size(), 2);
    EXPECT_EQ(bank.payInfo.channels[0].name, "Pay");
    EXPECT_EQ(bank.payInfo.channels[0].scheme, "");
    EXPECT_EQ(bank.payInfo.channels[1], (BVCryptoChannel{}));  // an element that is no object
    EXPECT_TRUE(bank.channels.isEmpty());

    const BVCryptoCheckoutModel crypto(json(R"({"payinfo":{"addr":"T1"},"channels":[{"name":"W","scheme":"w://"}]})"));
    EXPECT_TRUE(crypto.payInfo.isEmpty());  // an object is no list of addresses
    EXPECT_EQ(crypto.channels.first().scheme, "w://");

    // The payment data is taken from param.data. A "data" beside param is no fallback: the second
    // record has nothing else and ends with "".
    const BVDepositThirdPayInfoModel third(json(R"({"type":"app","data":"top","param":{"data":"https://pay.example/1"}})"));
    EXPECT_EQ(third.data, "https://pay.example/1");
    EXPECT_EQ(BVDepositThirdPayInfoModel(json(R"({"data":"top"})")).data, "");
}

TEST(CheckoutRecords, DepositMethodsStartUnchosen) {
    // The numeric id becomes the text "7", and logo_img_text wins over logo_img when both are
    // present. The group record decodes without members; makeWayListItems gathers them later.
    const BVDepositWayModel way(json(R"({"id":7,"tag":"bank_alipay","logo_img":"old","logo_img_text":"logo.png",
        "banklist_arr":[{"name":"A","code":"ICBC"}],"payinfo_group":{"id":"  ","weigh":"3"}})"));
    EXPECT_EQ(way.id, "7");
    EXPECT_EQ(way.logoImg, "logo.png");
    // The chosen state belongs to the page, not to the answer, so a fresh record starts unmarked,
    // with bank index 0.
    EXPECT_FALSE(way.isCheck);
    EXPECT_EQ(way.bankSelectIndex, 0);
    EXPECT_EQ(way.banklistArr.first().code, "ICBC");
    EXPECT_FALSE(way.banklistArr.first().isCheck);
    EXPECT_TRUE(way.payinfoGroup.waysModel.isEmpty());
    EXPECT_EQ(BVDepositWayModel(json("{}")).payinfoGroup.id, "");
}

TEST(DepositRecords, PresetsAndVouchers) {
    const BVDepositModel presets(json(R"({"list":[{"money":100,"give_money":"5"}]})"));
    ASSERT_EQ(presets.list.size(), 1);
    EXPECT_EQ(presets.list[0].money, "100");
    EXPECT_EQ(presets.list[0].giveMoney, "5");
    EXPECT_TRUE(BVDepositModel(json("{}")).list.isEmpty());
    // An object under "list" is not taken as a list of one preset.
    EXPECT_TRUE(BVDepositModel(json(R"({"list":{"money":1}})")).list.isEmpty());

    // Ids sent as a number or as a string end as the same kind of text. An absent min_amount stays
    // "" rather than "0"; voucherApplies treats such a minimum as 0.
    const BVDepositCouponsModel coupons(json(R"({"all_coupon":[{"id":12},{"id":"13","min_amount":"100"}]})"));
    EXPECT_TRUE(coupons.user_coupon.isEmpty());
    ASSERT_EQ(coupons.all_coupon.size(), 2);
    EXPECT_EQ(coupons.all_coupon[0].id, "12");
    EXPECT_EQ(coupons.all_coupon[0].minAmount, "");
    EXPECT_TRUE(coupons.all_coupon[0].product.isEmpty());

    // A voucher's text field: a string as it is, a number in its decimal text, any other kind "".
    struct Field {
        // Raw JSON text, so a string case carries its own quotes: "100.00" in quotes keeps both
        // zeros.
        const char* value;
        const char* text;
    };
    for (const Field& f : {Field{R"("100.00")", "100.00"}, Field{"50", "50"}, Field{"12.5", "12.5"}, Field{"true", ""},
                           Field{"false", ""}, Field{"null", ""}, Field{R"({"v":1})", ""}, Field{"[1]", ""}}) {
        SCOPED_TRACE(f.value);
        // %1 stands in the template twice and arg fills both places, so each case tests money and
        // min_amount with the same JSON value. The product list stays fixed to show that an odd
        // money value doesn't disturb its neighbours.
        const BVDepositCouponsItemModel voucher(json(QStringLiteral(R"({"money":%1,"min_amount":%1,"product":[{"id":3,"name":"Gold"}]})")
                                                         .arg(QString::fromLatin1(f.value))
                                                         .toUtf8()
                                                         .constData()));
        EXPECT_EQ(voucher.money, QString::fromLatin1(f.text));
        EXPECT_EQ(voucher.minAmount, QString::fromLatin1(f.text));
        ASSERT_EQ(voucher.product.size(), 1);
        EXPECT_EQ(voucher.product[0].id, "3");
        EXPECT_EQ(voucher.product[0].name, "Gold");
    }
}

namespace {

// Builds a method through the JSON decoder. The default empty group id makes it a single method.
// The group name uses the trimmed id, so "a" and " a " are both named "Ga", while the id itself
// keeps its blanks for the grouping code to handle.
BVDepositWayModel depositWay(const char* id, const char* weigh, const char* group = "", const char* groupWeigh = "0") {
    return BVDepositWayModel(json(QStringLiteral(R"({"id":"%1","weigh":"%2","payinfo_group":{"id":"%3","weigh":"%4","name":"G%5"}})")
                                      .arg(id, weigh, group, groupWeigh, QString::fromUtf8(group).trimmed())
                                      .toUtf8()
                                      .constData()));
}

// Flattens rows to text so that one comparison covers the row order, the grouping and the member
// order: a single gives its id, a group gives name[member,member].
QStringList rowIds(const QList<BVDepositWayListItem>& rows) {
    QStringList out;
    for (const BVDepositWayListItem& row : rows) {
        if (row.kind == BVDepositWayListItem::Kind::way) {
            out.append(row.way.id);
            continue;
        }
        QStringList members;
        for (const BVDepositWayModel& way : row.group.waysModel) members.append(way.id);
        out.append(row.group.name + "[" + members.join(',') + "]");
    }
    return out;
}

} // namespace

TEST(DepositWayList, SinglesFirstThenGroupsHeaviestFirst) {
    EXPECT_TRUE(makeWayListItems({}).isEmpty());
    const QList<BVDepositWayModel> ways = {
        depositWay("five", "5"),       depositWay("x", "x"),         depositWay("g1", "1", "a", "2"), depositWay("ten", "10"),
        depositWay("g7", "7", " a ", "8"), depositWay("b1", "0", "b", "9"), depositWay("three1", "3", "  "), depositWay("three2", "+3"),
    };
    // Singles by weight: ten 10, five 5, three1 and three2 both 3 in their incoming order, x
    // unreadable and so 0. A blank group id counts as none, which makes three1 a single. Group b
    // weighs 9 and goes before a, whose heaviest member g7 brings 8; " a " and "a" are one group.
    EXPECT_EQ(rowIds(makeWayListItems(ways)), (QStringList{"ten", "five", "three1", "three2", "x", "Gb[b1]", "Ga[g7,g1]"}));
    // The group's own record comes from its heaviest member.
    EXPECT_EQ(makeWayListItems(ways).last().group.weigh, "8");

    // Rows 0 to 4 are singles, 5 is Gb and 6 is Ga. On a single the way index is ignored, so 9
    // still finds "ten". In Ga, index 2 is past its two members and gives nothing, as do rows 7
    // and -1. The bank index is copied though these methods have no banks.
    const struct { int row, way, bank; const char* id; } picks[] = {
        {0, 0, 0, "ten"}, {0, 9, 2, "ten"}, {6, 0, 1, "g7"}, {6, 1, 0, "g1"}, {6, 2, 0, nullptr}, {7, 0, 0, nullptr}, {-1, 0, 0, nullptr},
    };
    for (const auto& pick : picks) {
        const auto way = resolveSelectedWay(ways, pick.row, pick.way, pick.bank);
        EXPECT_EQ(way.has_value(), pick.id != nullptr) << pick.row << "/" << pick.way;
        // Both sides are tested so that a mismatch is reported by the check above instead of
        // dereferencing an empty result or a null id.
        if (way && pick.id) {
            EXPECT_EQ(way->id, pick.id);
            EXPECT_EQ(way->bankSelectIndex, pick.bank);
        }
    }
    EXPECT_FALSE(resolveSelectedWay({}, 0, 0, 0));
}

TEST(DepositWayList, WeightsAreWholeSignedNumbers) {
    // The whole text must be one optional sign and ASCII digits; anything else weighs 0. The
    // largest qint64 is kept, and one more overflows to 0 rather than being clamped or wrapped.
    const struct { const char* text; qint64 weight; } cases[] = {
        {"12", 12}, {"+12", 12}, {"-3", -3}, {"", 0}, {" 1", 0}, {"1.5", 0}, {"+-1", 0}, {"-", 0},
        {"9223372036854775807", 9223372036854775807LL}, {"9223372036854775808", 0}, {"١٢", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(depositWayWeight(QString::fromUtf8(c.text)), c.weight) << c.text;
}

TEST(DepositRules, MinimumVoucherAndConvertedPrice) {
    // The rules read amounts by the current locale, so it is pinned here; the comma test below
    // runs them under de_DE.
    bvtest::LocaleScope locale("en_US");
    using namespace BVDepositRules;
    // The bound is inclusive: 9.99 fails and 10 passes. Exponent notation is read as a number, so
    // "1e3" counts as 1000, while unreadable text does not reach the minimum.
    for (const auto& [amount, enabled] : std::initializer_list<std::pair<const char*, bool>>{
             {"9.99", false}, {"10", true}, {"10.00", true}, {"", false}, {"abc", false}, {"1e3", true}})
        EXPECT_EQ(reachesMinimum(amount), enabled) << amount;

    const auto voucher = [](const char* minimum) {
        BVDepositCouponsItemModel v;
        v.id = "9";
        v.minAmount = minimum;
        return std::optional(v);
    };
    EXPECT_FALSE(voucherApplies(voucher("100"), "99.5"));
    EXPECT_TRUE(voucherApplies(voucher("100"), "100"));
    EXPECT_TRUE(voucherApplies(voucher(""), "50"));  // an unreadable minimum counts as 0
    // An unreadable amount gets no voucher, even where the minimum counts as 0.
    EXPECT_FALSE(voucherApplies(voucher(""), ""));
    EXPECT_FALSE(voucherApplies(std::nullopt, "100"));

    EXPECT_EQ(convertedPrice("100", "7.25"), "725.00");
    // The product is 1776.775, a tie that goes to the even neighbour 1776.78. Rounding half up
    // would give the same here; the 90.625 in the comma test tells the two apart.
    EXPECT_EQ(convertedPrice("250.25", "7.1"), "1776.78");
    EXPECT_EQ(convertedPrice("100", "x"), "0.00");
    EXPECT_EQ(canonicalMoney("12.50"), "12.5");

    BVBillInfo bill;
    EXPECT_TRUE(isFirstDeposit(std::nullopt));
    // The amount must read as zero in full. The leading blank in " 0" and the tail in "0x" make
    // the text unreadable, and that counts as not being the first deposit.
    for (const auto& [amount, first] : std::initializer_list<std::pair<const char*, bool>>{
             {"0.00", true}, {"12.5", false}, {" 0", false}, {"0x", false}}) {
        bill.amount = amount;
        EXPECT_EQ(isFirstDeposit(bill), first) << amount;
    }
    // The tag is compared with its letter case.
    EXPECT_TRUE(hasInAppCheckout("usdt"));
    EXPECT_FALSE(hasInAppCheckout("USDT"));
}

TEST(DepositRules, CommaLocaleAmountsAreSentPlain) {
    bvtest::LocaleScope locale("de_DE");
    using namespace BVDepositRules;
    // The amount is read with the locale's comma, but the result has a dot. The rate "7.25" below
    // is read with a dot under the same locale.
    EXPECT_EQ(canonicalMoney("12,5"), "12.5");
    EXPECT_EQ(convertedPrice("12,5", "7.25"), "90.62");  // 90.625 to the even neighbour
    EXPECT_TRUE(reachesMinimum("10,00"));
}

TEST(DepositRules, PresetIndexAndPayAmount) {
    bvtest::LocaleScope locale("en_US");
    using namespace BVDepositRules;
    QList<BVDepositItemModel> presets(3);
    presets[0].money = "50";
    presets[1].money = "100";
    presets[2].money = "100";
    // Presets match by value, not by text: "100.00" equals "100", and the first of the two equal
    // presets wins. "5" does not match "50", so there is no prefix matching.
    EXPECT_EQ(matchingPresetIndex("100.00", presets), 1);
    EXPECT_EQ(matchingPresetIndex("5", presets), noPreset);
    EXPECT_EQ(matchingPresetIndex("5", {}), noPreset);
    presets[0].money = "x";
    EXPECT_EQ(matchingPresetIndex("12,5", presets), 0);  // two unreadable texts match
    BVDepositWayModel way;
    way.currencySymbol = "¥";
    way.moneyRate = "7.1";
    // 100 times 7.1, always with two decimals after the currency symbol. An unreadable rate gives
    // a zero amount and keeps the symbol.
    EXPECT_EQ(payAmountText("100", way), "¥710.00");
    way.moneyRate = "rate";
    EXPECT_EQ(payAmountText("100", way), "¥0.00");
}

TEST(DepositDeviceRecord, UserAgentText) {
    // The scale is written with at least one decimal, so 3 becomes 3.0 and 2.5 stays. Empty app
    // name and version still leave the slash between them.
    EXPECT_EQ(depositUserAgent("App", "1.0", "iPhone", "16.0", 3, "en_US"), "App/1.0 (iPhone; iOS 16.0; Scale/3.0) en_US");
    EXPECT_EQ(depositUserAgent("", "", "iPad", "17.1", 2, "de_DE"), "/ (iPad; iOS 17.1; Scale/2.0) de_DE");
    EXPECT_EQ(depositUserAgent("A", "1", "iPhone", "16", 2.5, "en"), "A/1 (iPhone; iOS 16; Scale/2.5) en");
}
