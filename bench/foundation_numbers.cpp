// Price texts are formatted for every visible row on every quote; these figures show what the
// formatter cache and the funds computation cost per call.
#include "foundation/formatting/NumberText.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVQuotePrice.h"
#include "foundation/rules/FundsComputation.h"

#include <QLocale>
#include <benchmark/benchmark.h>

// The value moves by 0.01 each pass, so consecutive calls ask for different texts and a remembered
// result could not answer the next one.
static void FormattedTextCached(benchmark::State& state) {
    // The default locale is process-wide and outlasts the function, so each text benchmark sets
    // its own before its loop; otherwise its figure would depend on which benchmark ran before it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formattedText(value, 2));
        value += 0.01;
    }
}
BENCHMARK(FormattedTextCached);

static void FormattedDecimalText(benchmark::State& state) {
    // German swaps the signs: the dot that marks decimals in the input groups thousands in German
    // text, where the decimal mark is a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (auto _ : state) benchmark::DoNotOptimize(formattedDecimal(QStringLiteral("1234567.891"), 3));
}
BENCHMARK(FormattedDecimalText);

static void ParsedDoubleLocalePath(benchmark::State& state) {
    // The commas are group separators only in a locale such as this one; under the German default
    // they would be decimal marks.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (auto _ : state) benchmark::DoNotOptimize(parsedDouble(QStringLiteral("1,234,567.25")));
}
BENCHMARK(ParsedDoubleLocalePath);

// One quote against a book of `range` groups of five positions, a tenth of them on the quoted code.
static void QuoteRevaluation(benchmark::State& state) {
    QList<BVPSPositionModel> groups;
    for (int g = 0; g < state.range(0); ++g) {
        BVPSPositionModel group;
        // With 10 groups only group 0 is on XAU; with 1000 there are 100 such groups, holding 500
        // positions. The other codes never match the quote.
        group.quoteCode = g % 10 == 0 ? QStringLiteral("XAU") : QStringLiteral("C%1").arg(g);
        for (int p = 0; p < 5; ++p) {
            BVPSPositionItemModel item;
            item.nums = QStringLiteral("0.5");
            item.snums = QStringLiteral("100");
            item.rate = QStringLiteral("1");
            item.overnightFees = QStringLiteral("0.25");
            item.price = 2000.5 + p;
            item.orderType = QStringLiteral("1");
            group.list.append(item);
        }
        groups.append(group);
    }
    // The starting sums are made once, outside the timing; the loop then passes this same list to
    // both calls.
    QList<double> sums = groupProfitSums(groups);
    BVBillInfo bill;
    bill.amount = QStringLiteral("10000");
    bill.lockAmount = QStringLiteral("500");
    BVQuotePrice quote{QStringLiteral("XAU"), 2001.1, 2001.3};
    for (auto _ : state) {
        applyQuote(sums, groups, quote);
        benchmark::DoNotOptimize(computeFundsPanel(bill, QStringLiteral("0"), sums));
        quote.salePrice += 0.01;
    }
}
// That is 50, 500 and 5000 positions; the quoted groups grow tenfold along with the book.
BENCHMARK(QuoteRevaluation)->Arg(10)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
