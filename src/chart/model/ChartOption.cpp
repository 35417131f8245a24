/*
 * Looks the lower-cased name up in a small constant table. The table's short spellings are the
 * ones that count: "super" gives the superTrend bit, but "supertrend" matches no row and so gives
 * vol.
 */
#include "chart/model/ChartOption.h"

#include <QString>

ChartOption ChartOption::fromName(QStringView name) {
    struct Entry { const char16_t* name; std::uint64_t member; };
    static constexpr Entry table[] = {{u"ma", ma},     {u"ema", ema}, {u"boll", boll}, {u"sar", sar},
                                      {u"super", superTrend},         {u"s&r", supportResistance},
                                      {u"vol", vol},   {u"kdj", kdj}, {u"rsi", rsi},   {u"macd", macd},
                                      {u"wr", wr}};
    const QString lower = name.toString().toLower();
    for (const auto& e : table)
        if (lower == QStringView(e.name)) return ChartOption(e.member);
    return ChartOption(vol);
}
