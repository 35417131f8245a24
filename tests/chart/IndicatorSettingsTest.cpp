/*
 * Pins down how indicator settings become JSON and how a store loads, seeds, saves and changes
 * them, with a map in place of real storage. Constructing a store reads the records through two
 * callbacks, seeds what is missing and fills its public fields. The save calls then change both
 * storage and fields, the update calls the fields alone. The tests compare both ends, the bytes in
 * the map and the fields, and some build a second store on the same map to play a restart. The
 * last test uses the process-wide store and has to put back what it changes.
 */
#include "chart/indicators/ChartLineSwitches.h"
#include "chart/settings/BVChartIndicatorManage.h"
#include "sys/UserDefaults.h"

#include <QColor>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <map>

namespace {

// Both callbacks capture this, so the object must outlive the stores built on it. It must not be
// moved or copied in between either, since the callbacks would go on pointing at the original
// object.
struct MemoryStorage {
    std::map<QString, QByteArray> values;
    // Counts write calls, overwrites included, so a record written twice shows here but not in
    // values.size().
    int writes = 0;
    BVChartIndicatorManage::Storage storage() {
        // The count check comes first because operator[] would insert an empty record on a mere
        // read and spoil the later checks on size and keys. An absent key reads as an empty array,
        // just like a record stored empty.
        return {[this](const QString& k) { return values.count(k) ? values[k] : QByteArray(); },
                [this](const QString& k, const QByteArray& d) {
                    values[k] = d;
                    ++writes;
                }};
    }
};

} // namespace

TEST(IndicatorRecords, JsonFormIsStrictAboutTypesAndLenientAboutExtras) {
    // The value field is text: a JSON number in its place fails the whole record instead of being
    // converted.
    EXPECT_FALSE(IndicatorRecordCodec::decode<BVMAModel>(R"({"isOpen":true,"colorHex":"22559B","value":5})"));
    const auto ok = IndicatorRecordCodec::decode<BVMAModel>(R"({"value":"5","isOpen":true,"colorHex":"22559B","extra":[1]})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->value, "5");
    // Unknown fields are accepted on reading but have no place in the model, so encoding the
    // record again drops them.
    EXPECT_FALSE(IndicatorRecordCodec::encode(*ok).contains("extra"));
    EXPECT_FALSE(IndicatorRecordCodec::decode<BVMAModel>(R"({"isOpen":"true","colorHex":"22559B","value":"5"})"));
    EXPECT_FALSE(IndicatorRecordCodec::decode<BVMAModel>(R"({"isOpen":true,"colorHex":null,"value":"5"})"));
    EXPECT_FALSE(IndicatorRecordCodec::decode<BVMAModel>("[1,2]"));
    EXPECT_FALSE(IndicatorRecordCodec::decode<BVMAModel>("not json"));

    // Round trips keep texts exactly, spaces and leading zeros included.
    const BVMACDModel macd{" 012", "26 ", "", false, true, "#abcdef", "zz"};
    EXPECT_EQ(IndicatorRecordCodec::decode<BVMACDModel>(IndicatorRecordCodec::encode(macd)), macd);
    const BVKDJModel kdj = BVChartIndicatorManage::defaultKDJModel();
    EXPECT_EQ(IndicatorRecordCodec::decode<BVKDJModel>(IndicatorRecordCodec::encode(kdj)), kdj);
    // The encoded form is compact JSON; a space could otherwise come from the layout, as the
    // default KDJ texts contain none.
    EXPECT_FALSE(IndicatorRecordCodec::encode(kdj).contains(' '));
}

TEST(IndicatorStore, FirstStartSeedsEveryRecord) {
    MemoryStorage memory;
    const BVChartIndicatorManage store(memory.storage());
    EXPECT_EQ(memory.values.size(), 27u);
    // As many writes as records: seeding wrote each key exactly once.
    EXPECT_EQ(memory.writes, 27);
    EXPECT_EQ(store.ma3, (BVMAModel{true, "E36B38", "20"}));
    EXPECT_EQ(store.ma8, (BVMAModel{false, "CFCE4D", "480"}));
    EXPECT_EQ(store.ema6.value, "120");
    EXPECT_EQ(store.vol2, (BVVOLModel{true, "C13A30", "10"}));
    EXPECT_EQ(store.rsi3.value, "24");
    EXPECT_EQ(store.wr2.colorHex, "254093");
    EXPECT_EQ(store.sar, (BVSARModel{"4", "2", "20"}));
    EXPECT_EQ(store.boll.lowerColorHex, "F0A964");
    EXPECT_EQ(store.macd.deaColorHex, "F5CB6F");
    EXPECT_EQ(store.cyxModel.value, "7");
    EXPECT_EQ(QJsonDocument::fromJson(memory.values["MAKey1"]).object().value("value").toString(), "5");
}

// A damaged record must not cost the user the settings it holds: the default serves the run and
// the stored text stays for a later version or a repair. A missing or empty one is seeded.
TEST(IndicatorStore, UnreadableRecordsServeTheDefaultAndStayAsStored) {
    MemoryStorage memory;
    memory.values["MAKey2"] = R"({"isOpen":false,"colorHex":"000000","value":"7","note":"kept"})";
    // Three ways to be unreadable: fields missing, a number where text is expected, and bytes that
    // are not JSON at all.
    const QByteArray kdj = R"({"value":"9"})", sar = R"({"value":4,"min":"2","max":"20"})", rsi = "not json";
    memory.values["KDJKey"] = kdj;
    memory.values["SARKey"] = sar;
    memory.values["RSIKey1"] = rsi;
    memory.values["CYXKey"] = "";
    const BVChartIndicatorManage store(memory.storage());
    EXPECT_EQ(store.ma2, (BVMAModel{false, "000000", "7"}));
    EXPECT_TRUE(memory.values["MAKey2"].contains("note")); // a readable record is not rewritten
    EXPECT_EQ(store.kdj, BVChartIndicatorManage::defaultKDJModel());
    EXPECT_EQ(store.sar, BVChartIndicatorManage::defaultSARModel());
    EXPECT_EQ(store.rsi1, BVChartIndicatorManage::defaultRSIModels()[0]);
    EXPECT_EQ(memory.values["KDJKey"], kdj);
    EXPECT_EQ(memory.values["SARKey"], sar);
    EXPECT_EQ(memory.values["RSIKey1"], rsi);
    EXPECT_EQ(store.cyxModel.value, "7");
    EXPECT_EQ(memory.values["CYXKey"], QByteArray(R"({"value":"7"})"));
    // That makes 23 writes. The empty CYXKey is among them, since an empty record is seeded like a
    // missing one.
    EXPECT_EQ(memory.writes, 27 - 4); // every record but the readable MA line and the three unreadable ones
}

TEST(IndicatorStore, SavesWriteTheStoredFormThenMemory) {
    MemoryStorage memory;
    BVChartIndicatorManage store(memory.storage());
    // Seeding has already written its records; starting again from zero leaves just the save calls
    // in the count.
    memory.writes = 0;
    store.saveCYXModel({"12"});
    EXPECT_EQ(memory.values["CYXKey"], QByteArray(R"({"value":"12"})"));
    EXPECT_EQ(store.cyxModel.value, "12");
    BVBOLLModel boll = BVChartIndicatorManage::defaultBOLLModel();
    boll.upperIsOpen = false;
    store.saveBOLLModel(boll);
    // toBool(true) gives true for an absent or non-boolean field, so this passes only if false was
    // really stored.
    EXPECT_FALSE(QJsonDocument::fromJson(memory.values["BOLLKey"]).object().value("upperIsOpen").toBool(true));
    QList<BVWRModel> wr = BVChartIndicatorManage::defaultWRModels();
    wr[0].colorHex = "FBEC5A";
    wr.append({true, "000000", "1"}); // more lines than the indicator has: the extra one goes nowhere
    store.saveWRModels(wr);
    // One write for CYX, one for BOLL and two for the WR lines, although the WR list held three
    // entries.
    EXPECT_EQ(memory.writes, 1 + 1 + 2);
    EXPECT_FALSE(memory.values.count("WRKey3"));
    EXPECT_EQ(store.wr1.colorHex, "FBEC5A");
    // A new store reads back what was saved.
    const BVChartIndicatorManage again(memory.storage());
    EXPECT_EQ(again.cyxModel.value, "12");
    EXPECT_FALSE(again.boll.upperIsOpen);
    EXPECT_EQ(again.wr1.colorHex, "FBEC5A");
    // The second WR line was saved with its default content, so reading it back shows that
    // changing the first line did not spill over.
    EXPECT_EQ(again.wr2, BVChartIndicatorManage::defaultWRModels()[1]);
}

TEST(IndicatorStore, UpdatesChangeMemoryOnly) {
    MemoryStorage memory;
    BVChartIndicatorManage store(memory.storage());
    // The baseline already contains the seeding writes; the check further down asks for no growth
    // beyond it.
    const int writes = memory.writes;
    QList<BVVOLModel> three{{false, "111111", "1"}, {false, "222222", "2"}, {false, "333333", "3"}};
    store.updateVOLModels(three);
    EXPECT_EQ(store.vol1.value, "1");
    EXPECT_EQ(store.vol2.value, "2");
    // A list shorter than the indicator's lines changes just the leading fields: the second line
    // keeps its default period of 10.
    store.updateMAModels({{false, "ABCDEF", "9"}});
    EXPECT_EQ(store.ma1.value, "9");
    EXPECT_EQ(store.ma2.value, "10");
    // Each list goes into its fields in order, as far as the indicator has lines.
    QList<BVEMAModel> seven;
    for (int i = 1; i <= 7; ++i) seven.push_back({true, "123456", QString::number(i)});
    store.updateEMAModels(seven);
    EXPECT_EQ(store.ema1.value, "1");
    EXPECT_EQ(store.ema6.value, "6");
    store.updateRSIModels({{false, "", "7"}, {false, "", "8"}, {false, "", "9"}, {false, "", "10"}});
    EXPECT_EQ(QStringList({store.rsi1.value, store.rsi2.value, store.rsi3.value}), QStringList({"7", "8", "9"}));
    store.updateWRModels({{true, "", "3"}, {true, "", "4"}, {true, "", "5"}});
    EXPECT_EQ(QStringList({store.wr1.value, store.wr2.value}), QStringList({"3", "4"}));
    BVBOLLModel boll = store.boll;
    boll.width = "2.5";
    store.updateBOLLModel(boll);
    EXPECT_EQ(store.boll.width, "2.5");
    store.updateKDJModel({"14", "3", "3", true, false, true, "111111", "222222", "333333"});
    EXPECT_FALSE(store.kdj.dIsOpen);
    // Holds across all the update calls above, lists and single models alike.
    EXPECT_EQ(memory.writes, writes);
    // After a restart the store shows what is stored.
    const BVChartIndicatorManage again(memory.storage());
    EXPECT_EQ(again.vol1.value, "5");
    EXPECT_EQ(again.ema1.value, "5");
    EXPECT_EQ(again.boll.width, "2");
}

TEST(IndicatorStore, SharedStoreGivesTheLineSwitches) {
    BVChartIndicatorManage& store = BVChartIndicatorManage::shared();
    // Tests in the same process share this object, so the three models are copied first and
    // assigned back at the end. The checks in between are EXPECT, not ASSERT, because an ASSERT
    // would leave the test before the fields are restored.
    const BVKDJModel kdj = store.kdj;
    const BVBOLLModel boll = store.boll;
    const BVMACDModel macd = store.macd;
    store.kdj.jIsOpen = false;
    store.boll.upperIsOpen = false;
    store.macd.difIsOpen = false;
    const ChartLineSwitches s = store.lineSwitches();
    EXPECT_FALSE(s.kdj.jIsOpen);
    // Checks like this one need the untouched switches to be on in the shared store beforehand;
    // they show that turning one line off leaves its neighbours alone.
    EXPECT_TRUE(s.kdj.kIsOpen);
    EXPECT_FALSE(s.boll.upperIsOpen);
    EXPECT_TRUE(s.boll.lowerIsOpen);
    EXPECT_FALSE(s.macd.difIsOpen);
    EXPECT_TRUE(s.macd.deaIsOpen);
    store.kdj = kdj;
    store.boll = boll;
    store.macd = macd;
}
