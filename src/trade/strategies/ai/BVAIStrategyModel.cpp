/*
 * Turns the server's JSON into strategy records and maps pattern types to their raw value, number
 * and introduction key. One table, indexed by the enum's value, backs all the pattern lookups.
 * Building a record copies most fields as text, parses the price digits with a fallback of 2, and
 * reads the candle lines with the period's minutes when these are known. Unknown patterns and odd
 * digits turn into defaults instead of errors.
 */
#include "trade/strategies/ai/BVAIStrategyModel.h"

#include "foundation/keys/BVJSONKey.h"
#include "sys/JSON.h"

#include <limits>

namespace {

struct AnalysisTypeRow {
    BVAnalysisType type;
    const char* raw;
    const char* introduction;
};

// The ten patterns in number order.
const AnalysisTypeRow kAnalysisTypeRows[] = {
    {BVAnalysisType::doubleBottom, "DOUBLE_BOTTOM", "双底介绍"},
    {BVAnalysisType::doubleTop, "DOUBLE_TOP", "双顶介绍"},
    {BVAnalysisType::headShouldersBottom, "HEAD_SHOULDERS_BOTTOM", "头肩底介绍"},
    {BVAnalysisType::headShouldersTop, "HEAD_SHOULDERS_TOP", "头肩顶介绍"},
    {BVAnalysisType::tripleBottom, "TRIPLE_BOTTOM", "三底介绍"},
    {BVAnalysisType::tripleTop, "TRIPLE_TOP", "三顶介绍"},
    {BVAnalysisType::bullishPennant, "BULLISH_PENNANT", "看涨三角旗行介绍"},
    {BVAnalysisType::bearishPennant, "BEARISH_PENNANT", "看跌三角旗行介绍"},
    {BVAnalysisType::bullishFlag, "BULLISH_FLAG", "看涨旗形介绍"},
    {BVAnalysisType::bearishFlag, "BEARISH_FLAG", "看跌旗形介绍"},
};

// Indexes by enum value without a range check, so the rows must stay in the enum's declaration
// order and type must be one of its cases. A new case needs its row at the same position.
const AnalysisTypeRow& analysisTypeRow(BVAnalysisType type) { return kAnalysisTypeRows[int(type)]; }

// Minutes of a period written as a number and "m" ("15m"); 0 otherwise.
int strategyPeriodMinutes(const QString& period) {
    // Case-sensitive: "1M" and "1h" both give 0.
    if (!period.endsWith(QLatin1Char('m'))) return 0;
    bool ok = false;
    const int minutes = period.chopped(1).toInt(&ok);
    // "15m" gives 15, while "m", "0m" and "-5m" give 0, which tells the caller that no length is
    // known.
    return ok && minutes > 0 ? minutes : 0;
}

} // namespace

namespace BVAnalysisTypes {

const QList<BVAnalysisType>& allCases() {
    // Built once on first use; the static keeps the returned reference valid.
    static const QList<BVAnalysisType> cases = [] {
        QList<BVAnalysisType> list;
        for (const AnalysisTypeRow& row : kAnalysisTypeRows) list.append(row.type);
        return list;
    }();
    return cases;
}

std::optional<BVAnalysisType> fromRawValue(const QString& raw) {
    for (const AnalysisTypeRow& row : kAnalysisTypeRows)
        if (raw == QLatin1String(row.raw)) return row.type;
    return std::nullopt;
}

QString rawValue(BVAnalysisType type) { return QString::fromLatin1(analysisTypeRow(type).raw); }
// The enum counts from 0 and the numbers from 1: doubleBottom gives "1" and bearishFlag "10".
QString typeNumber(BVAnalysisType type) { return QString::number(int(type) + 1); }
QString introductionKey(BVAnalysisType type) { return QString::fromUtf8(analysisTypeRow(type).introduction); }

} // namespace BVAnalysisTypes

int strategyDigits(const QString& text) {
    if (text.isEmpty()) return 2;
    int i = 0;
    bool negative = false;
    if (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) {
        negative = text.at(0) == QLatin1Char('-');
        i = 1;
    }
    // A sign with no digits after it.
    if (i == text.size()) return 2;
    // Accumulated as a negative number so that the 64-bit minimum fits too.
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 2;
        const int digit = c.unicode() - '0';
        // Checked before the multiplication, since signed overflow is undefined. At
        // -922337203685477580 a further 8 still fits exactly, while a 9 makes the limit
        // -922337203685477579 and is refused.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10) return 2;
        // "42" runs 0, -4, -42 and is negated at the end.
        value = value * 10 - digit;
    }
    // The 64-bit minimum has no positive counterpart, so negating it below would overflow.
    if (!negative && value == std::numeric_limits<qint64>::min()) return 2;
    const qint64 result = negative ? value : -value;
    // Values that fit 64 bits but not an int also fall back: "3000000000" gives 2. A negative
    // number within range is returned as it is, so "-3" gives -3.
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) return 2;
    return int(result);
}

BVAIStrategyModel::BVAIStrategyModel(const sys::JSON& json)
    : id(json["id"].stringValue()), futuresId(json["futures_id"].stringValue()), name(json["name"].stringValue()),
      productCode(json["prono"].stringValue()), period(json["period"].stringValue()), trend(json["trend"].stringValue()),
      pattern(json["pattern"].stringValue()), analysisType(BVAnalysisTypes::fromRawValue(json["analysis_type"].stringValue())),
      hitPrice(json["hit_price"].stringValue()), entryPrice(json["entry_price"].stringValue()),
      takeProfit(json["take_profit"].stringValue()), stopLoss(json["stop_loss"].stringValue()),
      analysis(json["analysis"].stringValue()), hitAnalysis(json["hit_analysis"].stringValue()), score(json["score"].stringValue()),
      priceDigits(strategyDigits(json[BVJSONKey::priceDigits].stringValue())), createTime(json["create_timestamp"].stringValue()),
      hitTime(json["hit_timestamp"].stringValue()), profitPerLot(json["profit_per_lot"].stringValue()),
      conclusion(json["conclusion"].stringValue()) {
    // Uses the member, which the initialiser list has already filled.
    const int minutes = strategyPeriodMinutes(period);
    for (const sys::JSON& line : json["thread_data"].arrayValue()) {
        const QString text = line.stringValue();
        // Without a known length the line is parsed by the overload that takes the text alone.
        threadData.push_back(minutes > 0 ? KLineModelV2::fromText(text, minutes) : KLineModelV2::fromText(text));
    }
    for (const sys::JSON& time : json["times"].arrayValue()) times.append(time.stringValue());
}

QList<BVAIStrategyModel> makeAIStrategyModels(const sys::JSON& json) { return makeAIStrategyModels(json.arrayValue()); }

QList<BVAIStrategyModel> makeAIStrategyModels(const QList<sys::JSON>& list) {
    QList<BVAIStrategyModel> models;
    models.reserve(list.size());
    for (const sys::JSON& item : list) models.append(BVAIStrategyModel(item));
    return models;
}
