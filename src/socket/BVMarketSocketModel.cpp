/*
 * Reads one quote in two phases: a single pass collects the members by their position in
 * kMemberNames, then a fixed-order check converts them, so which error is reported does not depend
 * on the order of the text. The day candle is derived last, from the converted fields, and a quote
 * whose date gives no candle is refused as a whole. The QJsonObject overload runs the same code
 * through a reader, and toJson writes its prices from the key table that decoding uses.
 */
#include "socket/BVMarketSocketModel.h"

#include "socket/StreamValueReader.h"

#include <array>

namespace {

const QString kIntExpected = QStringLiteral("Expected Int/Double/String convertible to Int");
const QString kDoubleExpected = QStringLiteral("Expected Double/Int/String convertible to Double");

// Ties a wire key to the field it fills, so decode and toJson walk one table and cannot disagree
// about a price.
struct PriceKey {
    QLatin1StringView key;
    double BVMarketSocketModel::*field;
};
// Checked after "no" and "d", in this order.
constexpr std::array<PriceKey, 7> kPriceKeys{{
    {QLatin1StringView("l"), &BVMarketSocketModel::closePrice},
    {QLatin1StringView("h"), &BVMarketSocketModel::maxPrice},
    {QLatin1StringView("o"), &BVMarketSocketModel::minPrice},
    {QLatin1StringView("bp1"), &BVMarketSocketModel::buyPrice},
    {QLatin1StringView("sp1"), &BVMarketSocketModel::salePrice},
    {QLatin1StringView("op"), &BVMarketSocketModel::openPrice},
    {QLatin1StringView("q"), &BVMarketSocketModel::totalVolume},
}};

// The members a quote reads: "no", "d", the prices, then "thread".
constexpr size_t kCodeMember = 0;
constexpr size_t kDateMember = 1;
constexpr size_t kFirstPriceMember = 2;
// With seven price keys this is 2 + 7 = 9, the last of ten names; a new row in kPriceKeys moves it
// along.
constexpr size_t kThreadMember = kFirstPriceMember + kPriceKeys.size();
constexpr std::array<QLatin1StringView, kThreadMember + 1> kMemberNames = [] {
    std::array<QLatin1StringView, kThreadMember + 1> names{QLatin1StringView("no"), QLatin1StringView("d")};
    for (size_t i = 0; i < kPriceKeys.size(); ++i) names[kFirstPriceMember + i] = kPriceKeys[i].key;
    names[kThreadMember] = QLatin1StringView("thread");
    return names;
}();

constexpr std::int64_t kSecondsPerDay = 86400;

} // namespace

std::optional<BVSocketKLineModel> dayCandle(const BVMarketSocketModel& quote) {
    // A date of 100000 gives the window 86400 to 172799, both ends included.
    const auto window = candleWindowSeconds(quote.date, kSecondsPerDay);
    if (!window) return std::nullopt;
    // With buy 101 and sale 100 the spread is 1, so a maximum of 105 on the buy side becomes 104
    // on the sale side.
    const double spread = quote.buyPrice - quote.salePrice;
    BVSocketKLineModel day;
    day.start = window->start;
    day.end = window->end;
    // The period is in minutes, 86400 / 60 = 1440, while start and end are in seconds.
    day.period = kSecondsPerDay / 60;
    day.date = quote.date;
    day.maxBuyPrice = quote.maxPrice;
    day.minBuyPrice = quote.minPrice;
    day.maxSalePrice = quote.maxPrice - spread;
    day.minSalePrice = quote.minPrice - spread;
    day.closeBuyPrice = quote.buyPrice;
    day.closeSalePrice = quote.salePrice;
    day.openBuyPrice = quote.openPrice;
    day.openSalePrice = quote.openPrice - spread;
    day.volume = quote.totalVolume;
    return day;
}

std::expected<BVMarketSocketModel, SocketDecodeError> BVMarketSocketModel::decode(StreamJsonReader& reader) {
    using namespace StreamValueReader;
    using Kind = StreamJsonReader::Kind;
    if (!reader.beginObject()) {
        reader.skip();
        return std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")});
    }
    // One pass over the members in the order of the text; they are checked in a fixed order after.
    std::array<Value, kMemberNames.size()> members;
    std::optional<std::expected<BVSocketThreadModel, SocketDecodeError>> thread;
    Value key;
    while (reader.nextKey(key)) {
        const int i = StreamJsonReader::indexOf(key, kMemberNames);
        // An unknown key has a negative index and its value is skipped. When a key occurs twice,
        // the later value replaces the earlier one.
        if (i != int(kThreadMember)) {
            if (i >= 0) members[size_t(i)] = reader.read();
            else reader.skip();
        } else if (reader.peek() == Kind::null) {
            // A null thread counts as absent, and it also drops a thread read earlier from the
            // same object.
            reader.skip();
            thread.reset();
        } else {
            // A failure is kept here and not returned at once, so that errors in the nine required
            // members are reported before it.
            thread = BVSocketThreadModel::decode(reader);
        }
    }

    BVMarketSocketModel quote;
    auto quoteCode = requireString(members[kCodeMember], kMemberNames[kCodeMember], QStringLiteral("Expected String/Number"));
    if (!quoteCode) return std::unexpected(quoteCode.error());
    auto date = requireInt(members[kDateMember], kMemberNames[kDateMember], kIntExpected);
    if (!date) return std::unexpected(date.error());
    quote.quoteCode = *quoteCode;
    quote.date = *date;
    for (size_t i = 0; i < kPriceKeys.size(); ++i) {
        auto value = requireDouble(members[kFirstPriceMember + i], kPriceKeys[i].key, kDoubleExpected);
        if (!value) return std::unexpected(value.error());
        quote.*kPriceKeys[i].field = *value;
    }
    if (thread) {
        if (!*thread) return std::unexpected(inMember(kMemberNames[kThreadMember], thread->error()));
        quote.thread = std::move(**thread);
    }
    // Must follow the conversions above, because the candle is computed from the date, the prices
    // and the volume.
    quote.today = dayCandle(quote);
    if (!quote.today) return std::unexpected(SocketDecodeError{QStringLiteral("d"), kIntExpected});
    return quote;
}

std::expected<BVMarketSocketModel, SocketDecodeError> BVMarketSocketModel::decode(const QJsonObject& data) {
    StreamJsonReader reader(data);
    return decode(reader);
}

QJsonObject BVMarketSocketModel::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("no"), quoteCode);
    // The cast picks one QJsonValue constructor; where std::int64_t is long, the call would be
    // ambiguous without it.
    object.insert(QStringLiteral("d"), qint64(date));
    for (const auto& [key, field] : kPriceKeys) object.insert(key, this->*field);
    return object;
}
