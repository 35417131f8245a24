#pragma once

#include <QList>
#include <QString>

#include <vector>

class QJsonValue;
namespace sys {
class JSON;
}

// The older bar record: prices kept as the texts the server sent, plus a slot for every value of the
// classic indicators. Nothing here computes the slots; they start at 0 (and the SAR trend rising).
struct KLineModel {
    double ma1 = 0, ma2 = 0, ma3 = 0, ma4 = 0, ma5 = 0, ma6 = 0, ma7 = 0, ma8 = 0;
    double ema1 = 0, ema2 = 0, ema3 = 0, ema4 = 0, ema5 = 0, ema6 = 0;
    double midBoll = 0, upperBoll = 0, lowerBoll = 0;
    double sar = 0, sarAF = 0, sarEP = 0;
    bool isUptrend = true;
    double MA5Volume = 0, MA10Volume = 0;
    double dif = 0, dea = 0, macd = 0, ema12 = 0, ema26 = 0;
    double k = 0, d = 0, j = 0;
    double rsi1 = 0, rsi2 = 0, rsi3 = 0;
    double wr1 = 0, wr2 = 0;
    QString date;
    QString maxPrice;
    QString minPrice;
    QString openPrice;
    QString closePrice;
    QString newPrice;
    QString totalVolume;

    KLineModel() = default;
    // One candle text line "time,high,low,open,close,last,volume"; empty pieces are dropped, and any
    // other number of pieces than seven gives an empty date and "0" for every price and the volume.
    explicit KLineModel(const QString& text);
    // A JSON object with the keys "date", "max_price", "min_price", "open_price", "close_price",
    // "new_price" and "total_volume"; numbers and Booleans become their text, anything else "".
    explicit KLineModel(const QJsonValue& json);

    // One bar per text line of a candle answer's array, in order; anything but an array gives none.
    static std::vector<KLineModel> fromLines(const sys::JSON& answer);
    // One bar per element, in order: an object by its keys, anything else as a text line.
    static QList<KLineModel> fromElements(const QList<sys::JSON>& elements);
};
