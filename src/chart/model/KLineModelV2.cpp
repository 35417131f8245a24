#include "chart/model/KLineModelV2.h"

#include "foundation/stores/BVChartPreferences.h"
#include "sys/JSON.h"

#include <QDateTime>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

bool isCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0'; }

// The C library's reader in the C locale; the whole piece must be consumed.
double numberOrZero(QStringView piece) {
    const QByteArray bytes = piece.toUtf8();
    if (bytes.isEmpty() || isCSpace(bytes.front())) return 0;
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const char* begin = bytes.constData();
    char* endPtr = nullptr;
    const double value = strtod_l(begin, &endPtr, cLocale);
    if (endPtr != begin + bytes.size()) return 0;
    return value;
}

// Optional sign, then decimal digits only. Anything else reads 0, like the number pieces.
std::int64_t wholeNumberOrZero(QStringView piece) {
    bool ok = false;
    const qlonglong value = piece.toLongLong(&ok, 10);
    if (!ok) return 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece[i];
        if (c.isDigit()) continue;
        if (i == 0 && (c == u'+' || c == u'-')) continue;
        return 0;
    }
    return value;
}

// Bar times are whole seconds that stay exact as milliseconds with room for a period's length
// added: 0001-01-01 to 9999-12-31, far beyond any market's history or future.
constexpr std::int64_t kEarliestBarSecond = -62135596800;
constexpr std::int64_t kLatestBarSecond = 253402300799;
// A period longer than about a century is no chart period.
constexpr std::int64_t kLongestPeriodMinutes = 100LL * 366 * 24 * 60;

bool isBarTime(std::int64_t seconds) { return seconds >= kEarliestBarSecond && seconds <= kLatestBarSecond; }

} // namespace

KLineModelV2 KLineModelV2::fromText(QStringView text) {
    return fromText(text, BVChartPreferences::shared().kLineInterval);
}

KLineModelV2 KLineModelV2::fromText(QStringView text, int periodMinutes) {
    KLineModelV2 bar;
    const auto pieces = text.split(u',', Qt::SkipEmptyParts);
    if (pieces.size() != 7) {
        bar.date = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
        return bar;
    }
    // A time no bar can have reads like any other unreadable number.
    const std::int64_t start = wholeNumberOrZero(pieces[0]);
    bar.start = isBarTime(start) ? start : 0;
    bar.end = bar.start + std::int64_t(periodMinutes) * 60 - 1;
    bar.date = ChartTimePoint(std::chrono::seconds(bar.start));
    double* fields[] = {&bar.high, &bar.low, &bar.open, &bar.close, &bar.last, &bar.volume};
    for (int i = 0; i < 6; ++i) *fields[i] = numberOrZero(pieces[i + 1]);
    return bar;
}

std::optional<KLineModelV2> KLineModelV2::fromLive(std::int64_t periodMinutes, std::int64_t date, double high,
                                                   double low, double open, double close, double volume) {
    if (!isBarTime(date) || periodMinutes > kLongestPeriodMinutes) return std::nullopt;
    KLineModelV2 bar;
    // A period of zero or less has no length; the bar then covers just its own second.
    const std::int64_t length = periodMinutes > 0 ? periodMinutes * 60 : 1;
    bar.start = date - (date % length);
    bar.end = bar.start + length - 1;
    bar.date = ChartTimePoint(std::chrono::seconds(date));
    bar.high = high;
    bar.low = low;
    bar.open = open;
    bar.close = close;
    bar.last = close;
    bar.volume = volume;
    return bar;
}

QDateTime KLineModelV2::dateTime() const {
    return QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count());
}

QuoteList barsFromLines(const QList<sys::JSON>& lines) {
    QuoteList bars;
    bars.reserve(size_t(lines.size()));
    for (const sys::JSON& line : lines) bars.push_back(KLineModelV2::fromText(line.string()));
    return bars;
}

QuoteList barsFromLines(const sys::JSON& answer) { return barsFromLines(answer.arrayValue()); }
