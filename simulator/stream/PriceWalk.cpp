/*
 * Simulates one instrument's price by moving a single mid price; buy and sale prices are derived
 * from it, half a spread to either side and rounded to the tick. Each advance first settles the
 * new mid, then rolls the day and the candles over if their UTC window has changed, and last adds
 * the new prices to them. Quotes and candle lookups only read that state, so they show the outcome
 * of the latest step or move. The same seed and the same calls give the same path.
 */
#include "stream/PriceWalk.h"

#include <QtMath>
#include <cmath>

namespace {

// The order matters: the constructor gives m_candles[i] the minutes of entry i, and quote() labels
// that candle with the name of entry i. The length must equal that of m_candles.
constexpr std::array<std::pair<const char*, qint64>, 5> kPeriods{{{"1m", 1}, {"5m", 5}, {"15m", 15}, {"30m", 30}, {"1h", 60}}};

// Rounds down to a multiple of `width`, also below zero, where a plain % would round up: 125 with
// width 60 gives 120, and -5 gives -60.
qint64 windowStart(qint64 seconds, qint64 width) { return seconds - ((seconds % width) + width) % width; }

} // namespace

// Leaves `open` alone and needs start() first; on a fresh Side the zero `low` would remain the
// minimum for good.
void PriceWalk::Side::add(double price) {
    high = std::max(high, price);
    low = std::min(low, price);
    close = price;
}

// The spread is set in the body because it needs m_mid and m_tick. With 2 digits the tick is 0.01:
// a price of 2000 gets a spread of 0.20, while a price of 100 would get 0.01 and is raised to
// 0.02. A price of zero or less starts the walk at 1.0.
PriceWalk::PriceWalk(const StreamInstrument& instrument, quint64 seed, qint64 utcSeconds)
    : m_instrument(instrument), m_random(seed), m_mid(instrument.price > 0 ? instrument.price : 1.0),
      m_tick(std::pow(10.0, -std::clamp(instrument.digits, 0, 10))) {
    // About one basis point of the price, at least two ticks: close to what a retail broker quotes.
    m_spread = instrument.spread > 0 ? instrument.spread : std::max(2 * m_tick, std::round(m_mid * 1e-4 / m_tick) * m_tick);
    for (std::size_t i = 0; i < m_candles.size(); ++i) {
        m_candles[i].minutes = kPeriods[i].second;
        // Window starts are multiples of 60 or more, so -1 matches none: the first step opens
        // every candle, and until then currentCandle cannot mistake one for a live candle.
        m_candles[i].start = -1;
    }
    m_day = windowStart(utcSeconds, 86400);
    // buyPrice() depends on m_spread, so this has to follow the spread's calculation.
    m_dayOpen = m_dayHigh = m_dayLow = buyPrice();
    m_previousClose = instrument.previousClose > 0 ? round(instrument.previousClose) : m_dayOpen;
}

double PriceWalk::round(double price) const { return std::round(price / m_tick) * m_tick; }

PriceWalk::CurrentCandle PriceWalk::currentCandle(qint64 minutes, qint64 utcSeconds, bool buySide) const {
    // The lower bound of one minute keeps the window width from being zero, which would make the
    // modulo undefined.
    const qint64 start = windowStart(utcSeconds, std::max<qint64>(minutes, 1) * 60);
    const double price = buySide ? buyPrice() : salePrice();
    for (const Candle& candle : m_candles) {
        // A candle is rolled only by a step, so after a quiet spell it may still describe an
        // earlier window; comparing the start keeps such a candle out.
        if (candle.minutes != minutes || candle.start != start) continue;
        const Side& side = buySide ? candle.buy : candle.sale;
        return {start, side.open, side.high, side.low, side.close, candle.volume};
    }
    if (minutes == 1440 && start == m_day) {
        // The day's figures follow the buy side; the sale side sits one spread below.
        const double shift = buySide ? 0 : m_spread;
        return {start, m_dayOpen - shift, m_dayHigh - shift, m_dayLow - shift, price, m_dayVolume};
    }
    return {start, price, price, price, price, 0};
}

// Runs after the mid has moved, so a new candle opens at the price of the step that starts it, not
// at the previous close.
void PriceWalk::roll(Candle& candle, qint64 utcSeconds) {
    const qint64 start = windowStart(utcSeconds, candle.minutes * 60);
    if (start != candle.start) {
        candle.start = start;
        candle.buy.start(buyPrice());
        candle.sale.start(salePrice());
        candle.volume = 0;
    }
}

void PriceWalk::advance(qint64 utcSeconds, double volume, bool move) {
    if (move) {
        // Box-Muller: one standard normal step, a few basis points of volatility per tick.
        const double u1 = std::max(m_random.generateDouble(), 1e-12);
        const double u2 = m_random.generateDouble();
        const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
        // A normal value of 1 takes 100 to 100.02. The floor of two spreads keeps the unrounded
        // sale price at 1.5 spreads or more, so it cannot reach zero.
        m_mid = std::max(m_mid * (1.0 + 2e-4 * normal), m_spread * 2);
    }

    const qint64 day = windowStart(utcSeconds, 86400);
    if (day != m_day) {
        m_day = day;
        m_dayOpen = m_dayHigh = m_dayLow = buyPrice();
        m_dayVolume = 0;
    }
    const double buy = buyPrice();
    const double sale = salePrice();
    m_dayHigh = std::max(m_dayHigh, buy);
    m_dayLow = std::min(m_dayLow, buy);
    m_dayVolume += volume;
    for (Candle& candle : m_candles) {
        roll(candle, utcSeconds);
        candle.buy.add(buy);
        candle.sale.add(sale);
        candle.volume += volume;
    }
    m_lastStep = utcSeconds;
}

// Meaningful only after a first advance: before it the candles and the time are still zero. The
// "date" in each candle is the time of the last step, not the start of its window.
QJsonObject PriceWalk::quote() const {
    QJsonObject thread;
    for (std::size_t i = 0; i < m_candles.size(); ++i) {
        const Candle& candle = m_candles[i];
        thread.insert(QLatin1String(kPeriods[i].first),
                      QJsonObject{{"date", m_lastStep},
                                  {"bp1", candle.buy.open},
                                  {"max_bp1", candle.buy.high},
                                  {"min_bp1", candle.buy.low},
                                  {"last_bp1", candle.buy.close},
                                  {"sp1", candle.sale.open},
                                  {"max_sp1", candle.sale.high},
                                  {"min_sp1", candle.sale.low},
                                  {"last_sp1", candle.sale.close},
                                  {"volume", candle.volume}});
    }
    return QJsonObject{{"no", m_instrument.code}, {"d", m_lastStep},   {"l", m_previousClose}, {"h", m_dayHigh},
                       {"o", m_dayLow},           {"bp1", buyPrice()}, {"sp1", salePrice()},   {"op", m_dayOpen},
                       {"q", m_dayVolume},        {"thread", thread}};
}

QJsonObject PriceWalk::step(qint64 utcSeconds, double volume, bool move) {
    advance(utcSeconds, volume, move);
    return quote();
}
