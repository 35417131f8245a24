/*
 * Keeps the indicator settings in memory and in a key-value store reached through two functions.
 * Construction fills the fields from the store, with the defaults standing in where a record is
 * missing or cannot be decoded. After that, saving encodes and writes a record before replacing
 * the field, while updating replaces the field alone. Indicators with several lines spread them
 * over numbered keys, the others use one key each; position ties together key number, default and
 * field, so the lists here have to keep the same order.
 */
#include "chart/settings/BVChartIndicatorManage.h"

#include "chart/indicators/ChartLineSwitches.h"
#include "sys/UserDefaults.h"

#include <algorithm>

namespace {

// Builds line records from two parallel lists by position. The iterator over values is not
// checked, so values needs at least as many elements as openAndColor. The braces fill R in the
// order switch, colour, value, which has to stay the member order of BVLineModel.
template <class R>
QList<R> lines(std::initializer_list<std::pair<bool, const char*>> openAndColor, std::initializer_list<const char*> values) {
    QList<R> out;
    auto v = values.begin();
    for (const auto& [open, color] : openAndColor) out.push_back(R{open, QString::fromLatin1(color), QString::fromLatin1(*v++)});
    return out;
}

// The settings-store keys of the records: line lists take the line number (from 1) after their
// prefix. The loader and the write paths both use this table.
namespace IndicatorKeys {
// The third MA line, for example, is stored under "MAKey3". Changing a string here makes the
// loader look under a new key, find nothing there and seed the default, while the user's old
// record stays unread.
const QString ma = QStringLiteral("MAKey"), ema = QStringLiteral("EMAKey"), vol = QStringLiteral("VOLKey"),
              wr = QStringLiteral("WRKey"), rsi = QStringLiteral("RSIKey");
const QString boll = QStringLiteral("BOLLKey"), sar = QStringLiteral("SARKey"), superTrend = QStringLiteral("SUPERKey"),
              cyx = QStringLiteral("CYXKey"), macd = QStringLiteral("MACDKey"), kdj = QStringLiteral("KDJKey");
} // namespace IndicatorKeys

// Copies by position and stops at the end of the shorter list: two models for eight fields change
// the first two. The update functions and writeLines both use it, so memory-only and saved changes
// treat short and long lists alike.
template <class R>
void copyInto(const QList<R>& models, std::initializer_list<R*> fields) {
    qsizetype i = 0;
    for (R* field : fields) {
        if (i >= models.size()) break;
        *field = models[i++];
    }
}

} // namespace

BVChartIndicatorManage& BVChartIndicatorManage::shared() {
    // Constructed on the first call, which is also when the records are loaded; C++ makes the
    // initialisation of a local static thread-safe. The lambdas capture nothing and fetch the
    // standard store at each access.
    static BVChartIndicatorManage instance(Storage{
        [](const QString& key) { return sys::UserDefaults::standard().data(key); },
        [](const QString& key, const QByteArray& data) { sys::UserDefaults::standard().set(data, key); }});
    return instance;
}

// Returns the switches as they are now. They are plain booleans matched by position, so the
// compiler would not notice two of them swapped.
ChartLineSwitches BVChartIndicatorManage::lineSwitches() const {
    ChartLineSwitches s;
    s.boll = {boll.midIsOpen, boll.upperIsOpen, boll.lowerIsOpen};
    s.macd = {macd.difIsOpen, macd.deaIsOpen};
    s.kdj = {kdj.kIsOpen, kdj.dIsOpen, kdj.jIsOpen};
    return s;
}

// With an empty store this writes 27 records, one for each key, so later runs find them all. The
// order of the pointers decides which key number and which default a field gets.
BVChartIndicatorManage::BVChartIndicatorManage(Storage storage) : m_storage(std::move(storage)) {
    namespace K = IndicatorKeys;
    loadLines(K::ma, defaultMAModels(), {&ma1, &ma2, &ma3, &ma4, &ma5, &ma6, &ma7, &ma8});
    loadLines(K::ema, defaultEMAModels(), {&ema1, &ema2, &ema3, &ema4, &ema5, &ema6});
    sar = readOrSeed(K::sar, defaultSARModel());
    boll = readOrSeed(K::boll, defaultBOLLModel());
    superModel = readOrSeed(K::superTrend, defaultSUPERModel());
    cyxModel = readOrSeed(K::cyx, defaultCYXModel());
    loadLines(K::vol, defaultVOLModels(), {&vol1, &vol2});
    macd = readOrSeed(K::macd, defaultMACDModel());
    kdj = readOrSeed(K::kdj, defaultKDJModel());
    loadLines(K::rsi, defaultRSIModels(), {&rsi1, &rsi2, &rsi3});
    loadLines(K::wr, defaultWRModels(), {&wr1, &wr2});
}

// Without a write function the store is left out and saving changes only the fields.
template <class R>
void BVChartIndicatorManage::write(const QString& key, const R& record) {
    if (m_storage.write) m_storage.write(key, IndicatorRecordCodec::encode(record));
}

// Serves the indicators that have a single record; the line lists go through writeLines. write
// reports no outcome, so the field takes the new value without knowing whether the store kept it.
template <class R>
void BVChartIndicatorManage::saveRecord(const QString& key, const R& record, R& field) {
    write(key, record);
    field = record;
}

// The fallback is returned in two cases that differ in their effect: if nothing is stored it is
// also written, if the stored bytes do not decode the store is not touched. Empty data and an
// absent read function both count as nothing stored.
template <class R>
R BVChartIndicatorManage::readOrSeed(const QString& key, const R& fallback) {
    const QByteArray stored = m_storage.read ? m_storage.read(key) : QByteArray();
    if (stored.isEmpty()) {
        // Missing: the default is stored in its place.
        write(key, fallback);
        return fallback;
    }
    // A record this version cannot read stays as stored (a later version, or a repair, may read
    // it); the default serves this run only.
    if (auto record = IndicatorRecordCodec::decode<R>(stored)) return *record;
    return fallback;
}

// defaults needs at least as many entries as fields, because defaults[i] is not checked. Lines are
// read one by one, "RSIKey1" to "RSIKey3" for RSI, so one missing line is seeded without resetting
// the others.
template <class R>
void BVChartIndicatorManage::loadLines(const QString& prefix, const QList<R>& defaults, std::initializer_list<R*> fields) {
    int i = 0;
    for (R* field : fields) {
        *field = readOrSeed(prefix + QString::number(i + 1), defaults[i]);
        ++i;
    }
}

// Uses the same numbering from 1 as loadLines. Ten models for the eight MA fields write "MAKey1"
// to "MAKey8"; two models write the first two keys and leave the other stored lines as they are.
template <class R>
void BVChartIndicatorManage::writeLines(const QString& prefix, const QList<R>& models, std::initializer_list<R*> fields) {
    const qsizetype count = std::min(models.size(), qsizetype(fields.size()));
    for (qsizetype i = 0; i < count; ++i) write(prefix + QString::number(i + 1), models[i]);
    copyInto(models, fields);
}

// Nothing is written here, so a newly constructed instance loads the stored values again.
void BVChartIndicatorManage::updateMAModels(const QList<BVMAModel>& m) { copyInto(m, {&ma1, &ma2, &ma3, &ma4, &ma5, &ma6, &ma7, &ma8}); }
void BVChartIndicatorManage::updateEMAModels(const QList<BVEMAModel>& m) { copyInto(m, {&ema1, &ema2, &ema3, &ema4, &ema5, &ema6}); }
void BVChartIndicatorManage::updateVOLModels(const QList<BVVOLModel>& m) { copyInto(m, {&vol1, &vol2}); }
void BVChartIndicatorManage::updateRSIModels(const QList<BVRSIModel>& m) { copyInto(m, {&rsi1, &rsi2, &rsi3}); }
void BVChartIndicatorManage::updateWRModels(const QList<BVWRModel>& m) { copyInto(m, {&wr1, &wr2}); }

// The pointers repeat the constructor's order. If the two differed, the fields would hold other
// lines after a save than after the next load.
void BVChartIndicatorManage::saveMAModels(const QList<BVMAModel>& m) {
    writeLines(IndicatorKeys::ma, m, {&ma1, &ma2, &ma3, &ma4, &ma5, &ma6, &ma7, &ma8});
}
void BVChartIndicatorManage::saveEMAModels(const QList<BVEMAModel>& m) {
    writeLines(IndicatorKeys::ema, m, {&ema1, &ema2, &ema3, &ema4, &ema5, &ema6});
}
void BVChartIndicatorManage::saveVOLModels(const QList<BVVOLModel>& m) { writeLines(IndicatorKeys::vol, m, {&vol1, &vol2}); }
void BVChartIndicatorManage::saveWRModels(const QList<BVWRModel>& m) { writeLines(IndicatorKeys::wr, m, {&wr1, &wr2}); }
void BVChartIndicatorManage::saveRSIModels(const QList<BVRSIModel>& m) { writeLines(IndicatorKeys::rsi, m, {&rsi1, &rsi2, &rsi3}); }
void BVChartIndicatorManage::saveBOLLModel(const BVBOLLModel& m) { saveRecord(IndicatorKeys::boll, m, boll); }
void BVChartIndicatorManage::saveSARModel(const BVSARModel& m) { saveRecord(IndicatorKeys::sar, m, sar); }
void BVChartIndicatorManage::saveSUPERModel(const BVSUPERModel& m) { saveRecord(IndicatorKeys::superTrend, m, superModel); }
void BVChartIndicatorManage::saveCYXModel(const BVCYXModel& m) { saveRecord(IndicatorKeys::cyx, m, cyxModel); }
void BVChartIndicatorManage::saveMACDModel(const BVMACDModel& m) { saveRecord(IndicatorKeys::macd, m, macd); }
void BVChartIndicatorManage::saveKDJModel(const BVKDJModel& m) { saveRecord(IndicatorKeys::kdj, m, kdj); }

// One entry for each of ma1 to ma8, as loadLines requires, with the first three switched on.
// Colours and values pair by position: the fourth line is off, with "F6CD49" and "30".
QList<BVMAModel> BVChartIndicatorManage::defaultMAModels() {
    return lines<BVMAModel>({{true, "22559B"}, {true, "B22D75"}, {true, "E36B38"}, {false, "F6CD49"}, {false, "99C657"},
                             {false, "479EC1"}, {false, "E37A9D"}, {false, "CFCE4D"}},
                            {"5", "10", "20", "30", "60", "120", "240", "480"});
}
// Six entries for ema1 to ema6, again with the first three on.
QList<BVEMAModel> BVChartIndicatorManage::defaultEMAModels() {
    return lines<BVEMAModel>({{true, "542D87"}, {true, "DA3631"}, {true, "EF9640"}, {false, "F8ED56"}, {false, "6DB85A"},
                              {false, "C69041"}},
                             {"5", "10", "20", "30", "60", "120"});
}
QList<BVVOLModel> BVChartIndicatorManage::defaultVOLModels() {
    return lines<BVVOLModel>({{true, "408EC6"}, {true, "C13A30"}}, {"5", "10"});
}
QList<BVWRModel> BVChartIndicatorManage::defaultWRModels() {
    return lines<BVWRModel>({{true, "FF9912"}, {true, "254093"}}, {"6", "13"});
}
QList<BVRSIModel> BVChartIndicatorManage::defaultRSIModels() {
    return lines<BVRSIModel>({{true, "E05F5E"}, {true, "443E97"}, {true, "C69041"}}, {"6", "12", "24"});
}
// Filled by position: value, width, the switches for mid, upper and lower, then their colours in
// the same order.
BVBOLLModel BVChartIndicatorManage::defaultBOLLModel() {
    return {"20", "2", true, true, true, "499D54", "C13A30", "F0A964"};
}
BVSARModel BVChartIndicatorManage::defaultSARModel() { return {"4", "2", "20"}; }
BVSUPERModel BVChartIndicatorManage::defaultSUPERModel() { return {"10", "3"}; }
BVCYXModel BVChartIndicatorManage::defaultCYXModel() { return {"7"}; }
// The three numbers come first, then the switches and the colours, both in the order k, d, j.
BVKDJModel BVChartIndicatorManage::defaultKDJModel() {
    return {"9", "3", "3", true, true, true, "59B672", "E36B38", "22559B"};
}
BVMACDModel BVChartIndicatorManage::defaultMACDModel() {
    return {"12", "26", "9", true, true, "77347E", "F5CB6F"};
}
