// Decoding the instrument-list answer: 200 instruments in the REST envelope, parsed and read
// field by field the way the instrument records read them.
#include "network/BVBaseModel.h"
#include "network/BVJSONAble.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

// Builds the body once per benchmark run. Rows differ only in id, which counts up from 100, so a
// count of 200 gives "100" to "299". Prices and digits are written as JSON strings, and only the
// envelope's code is a number.
QByteArray answer(int count) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        QJsonArray thread;
        // Five fixed decimals keep the points equally long: k = 0 gives "1.08000" and k = 23 gives
        // "1.08230".
        for (int k = 0; k < 24; ++k) thread.append(QString::number(1.08 + k * 0.0001, 'f', 5));
        rows.append(QJsonObject{{"id", QString::number(100 + i)}, {"typeid", "1"}, {"name", "Euro / US Dollar"},
                                {"prono", "EURUSD"}, {"hq_prono", "EURUSD"}, {"feature", "EURUSD"}, {"max_multi", "500"},
                                {"trade_status", "1"}, {"status", "1"}, {"selected", "0"}, {"jingdu", "5"},
                                {"buy_price", "1.08674"}, {"sale_price", "1.08662"}, {"max_price", "1.09203"},
                                {"min_price", "1.08132"}, {"buy_close_price", "1.08038"}, {"sell_close_price", "1.08026"},
                                {"thread_data", thread}});
    }
    // toJson() indents by default, so the parser also reads the whitespace, and body.size() counts
    // it.
    return QJsonDocument(QJsonObject{{"code", 1}, {"message", "success"}, {"response", rows}, {"time", "1700000000"}}).toJson();
}

struct Instrument {
    QString id, name, productCode, quoteCode, maxMulti;
    qint64 priceDigits;
    double buyPrice, salePrice, maxPrice, minPrice;
    QList<double> threadData;
    explicit Instrument(const sys::JSON& j)
        : id(j["id"].stringValue()), name(j["name"].stringValue()), productCode(j["prono"].stringValue()),
          quoteCode(j["hq_prono"].stringValue()), maxMulti(j["max_multi"].stringValue()), priceDigits(j["jingdu"].intValue(2)),
          buyPrice(j["buy_price"].doubleValue()), salePrice(j["sale_price"].doubleValue()), maxPrice(j["max_price"].doubleValue()),
          minPrice(j["min_price"].doubleValue()) {
        for (const sys::JSON& p : j["thread_data"].arrayValue()) threadData.append(p.doubleValue());
    }
};

// The body is made before the loop, so only parsing, reading the envelope, building the records
// and freeing them again are timed.
void decodeInstrumentList(benchmark::State& state) {
    const QByteArray body = answer(int(state.range(0)));
    for (auto _ : state) {
        const BVBaseModel envelope = BVBaseModel::listReading(sys::JSON::parse(body));
        const QList<Instrument> list = recordList<Instrument>(envelope.list);
        // Using the size keeps the compiler from treating the list as an unused result.
        benchmark::DoNotOptimize(list.size());
    }
    // Iterations times body size makes the reported rate bytes of JSON text decoded per second.
    state.SetBytesProcessed(state.iterations() * body.size());
}
// The argument reaches answer() through state.range(0) as the row count.
BENCHMARK(decodeInstrumentList)->Arg(200);

} // namespace

BENCHMARK_MAIN();
