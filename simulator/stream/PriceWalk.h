#pragma once

#include "stream/StreamBackend.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

// The live price of one instrument: a seeded random walk of the mid price with a fixed spread, the
// day's figures and the current candle of each chart period, both sides.
class PriceWalk {
public:
    PriceWalk(const StreamInstrument& instrument, quint64 seed, qint64 utcSeconds);

    // Moves the price one step at `utcSeconds` (a random one, or none with `move` false), `volume`
    // traded in it: the day's figures and the candles go on from the new price.
    void advance(qint64 utcSeconds, double volume, bool move = true);
    // The quote of the last step: its "data" object with the "thread" candles. A walk that no
    // connection subscribed advances without writing one.
    QJsonObject quote() const;
    // advance, then the step's quote.
    QJsonObject step(qint64 utcSeconds, double volume, bool move = true);
    // Puts the buy price at `buy`, the sale price one spread below; the next step goes on from there.
    void moveTo(double buy) { m_mid = std::max(buy - m_spread / 2, m_spread * 2); }

    // The candle of `minutes` that holds `utcSeconds` on one side, as the next steps continue it:
    // the walk's own candle of a streamed period (1, 5, 15, 30, 60) or of the day (1440) once a
    // step fell in its window; otherwise one that opens at the current price.
    struct CurrentCandle {
        qint64 start = 0;
        double open = 0, high = 0, low = 0, close = 0, volume = 0;
    };
    CurrentCandle currentCandle(qint64 minutes, qint64 utcSeconds, bool buySide) const;

    double buyPrice() const { return round(m_mid + m_spread / 2); }
    double salePrice() const { return round(m_mid - m_spread / 2); }

private:
    struct Side {
        double open = 0, high = 0, low = 0, close = 0;
        void start(double price) { open = high = low = close = price; }
        void add(double price);
    };
    struct Candle {
        qint64 minutes = 1;
        qint64 start = 0;
        Side buy, sale;
        double volume = 0;
    };

    double round(double price) const;
    void roll(Candle& candle, qint64 utcSeconds);

    StreamInstrument m_instrument;
    QRandomGenerator m_random;
    double m_mid;
    double m_spread;
    double m_tick;
    qint64 m_day = 0;
    qint64 m_lastStep = 0; // when the last step was taken, the quote's time
    double m_previousClose = 0; // sent as the quote's closing price: the change of the day counts from it
    double m_dayOpen = 0, m_dayHigh = 0, m_dayLow = 0, m_dayVolume = 0;
    std::array<Candle, 5> m_candles;
};
