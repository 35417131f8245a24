/*
 * Holds the fixed table of indicators and translates between their stored settings and the uniform
 * rows a parameter screen edits. Indicators come in two shapes, a list of like lines or one record
 * with named members, and a layout object describes each. The public functions pick the layout
 * through withLayout and let it read, reset or save. Rows carry no link back to their setting
 * except their position, so reading and saving have to walk the settings in the same order.
 */
#include "trade/indicators/BVIndicatorTable.h"

#include "chart/settings/BVChartIndicatorManage.h"
#include "foundation/screens/BVTradeScreenNames.h"

#include <vector>

namespace {

using Store = BVChartIndicatorManage;
using Kind = BVIndicatorSetKind;

// An indicator that draws a list of lines, each with a switch, a colour and a period.
template <class Tag>
struct LineLayout {
    using Line = BVLineModel<Tag>;
    // Row titles are this prefix and a number counted from 1, so "MAVOL" with two lines gives
    // MAVOL1 and MAVOL2.
    const char* titlePrefix;
    BVWholeNumberField field;
    // Gathers the store's separate members into one list; its order sets the row numbers and the
    // order in which they are saved.
    QList<Line> (*stored)(const Store&);
    void (Store::*save)(const QList<Line>&);
    // The lines a reset shows. They can differ from the store's own defaults, as for MA and WR,
    // where the first colour is replaced.
    QList<Line> restore;

    QList<BVIndicatorRow> rows(const QList<Line>& lines) const {
        QList<BVIndicatorRow> out;
        for (qsizetype i = 0; i < lines.size(); ++i)
            out.push_back({BVIndicatorRow::Kind::line, QString::fromLatin1(titlePrefix) + QString::number(i + 1), false, lines[i].value,
                           lines[i].isOpen, lines[i].colorHex, field});
        return out;
    }
    QList<BVIndicatorRow> storedRows(const Store& s) const { return rows(stored(s)); }
    QList<BVIndicatorRow> restoreRows() const { return rows(restore); }
    // Builds the lines from the rows alone, without reading the store, so the rows must be
    // complete and in the order storedRows gave them.
    void saveRows(const QList<BVIndicatorRow>& rows, Store& s) const {
        QList<Line> lines;
        for (const BVIndicatorRow& r : rows) lines.push_back(Line{r.isOpen, r.colorHex, r.value});
        (s.*save)(lines);
    }
};

// An indicator of one record: number rows first, then line switches.
template <class R>
struct RecordLayout {
    struct Number {
        const char* title;
        bool localized;
        // A pointer to the member, so the same loops can read and write any record type.
        QString R::*member;
        BVWholeNumberField field;
    };
    struct Line {
        const char* title;
        bool R::*open;
        QString R::*color;
    };
    std::vector<Number> numbers;
    std::vector<Line> lines;
    R Store::*stored;
    void (Store::*save)(const R&);
    R restore;

    // Puts the numbers before the lines; saveRows counts on this order. Number titles are read as
    // UTF-8 because many are Chinese, while line titles are read as Latin-1 and have to stay
    // within it.
    QList<BVIndicatorRow> rows(const R& record) const {
        QList<BVIndicatorRow> out;
        for (const Number& n : numbers)
            out.push_back({BVIndicatorRow::Kind::number, QString::fromUtf8(n.title), n.localized, record.*n.member, false, {}, n.field});
        for (const Line& l : lines)
            out.push_back({BVIndicatorRow::Kind::lineSwitch, QString::fromLatin1(l.title), false, {}, record.*l.open, record.*l.color, {}});
        return out;
    }
    QList<BVIndicatorRow> storedRows(const Store& s) const { return rows(s.*stored); }
    QList<BVIndicatorRow> restoreRows() const { return rows(restore); }
    // Walks the rows with one index across both lists. For BOLL, rows 0 and 1 go to value and
    // width, and rows 2 to 4 to MID, UPPER and LOWER. If the rows run out early, the remaining
    // members keep their stored values, because the record starts as a copy of the stored one.
    void saveRows(const QList<BVIndicatorRow>& rows, Store& s) const {
        R record = s.*stored; // colours are kept from the rows below; nothing else is left over
        qsizetype i = 0;
        for (const Number& n : numbers)
            if (i < rows.size()) record.*n.member = rows[i++].value;
        for (const Line& l : lines) {
            if (i >= rows.size()) break;
            record.*l.open = rows[i].isOpen;
            record.*l.color = rows[i++].colorHex;
        }
        (s.*save)(record);
    }
};

// Works on its own copy of the list and returns it, so the caller's defaults stay as they are. The
// list must not be empty.
template <class Line>
QList<Line> withFirstColor(QList<Line> lines, const char* color) {
    lines[0].colorHex = QString::fromLatin1(color);
    return lines;
}

// Built at the first call and kept until the program ends, as are the other layouts below. Only
// the reset list takes the replaced colour; the stored lines are shown as they are.
const LineLayout<BVMATag>& maLayout() {
    static const LineLayout<BVMATag> l{"MA", {1, 500}, [](const Store& s) { return QList<BVMAModel>{s.ma1, s.ma2, s.ma3, s.ma4, s.ma5, s.ma6, s.ma7, s.ma8}; },
                                       &Store::saveMAModels, withFirstColor(Store::defaultMAModels(), "26368D")};
    return l;
}
const LineLayout<BVEMATag>& emaLayout() {
    static const LineLayout<BVEMATag> l{"EMA", {1, 500}, [](const Store& s) { return QList<BVEMAModel>{s.ema1, s.ema2, s.ema3, s.ema4, s.ema5, s.ema6}; },
                                        &Store::saveEMAModels, Store::defaultEMAModels()};
    return l;
}
const LineLayout<BVVOLTag>& volLayout() {
    static const LineLayout<BVVOLTag> l{"MAVOL", {1, 250}, [](const Store& s) { return QList<BVVOLModel>{s.vol1, s.vol2}; },
                                        &Store::saveVOLModels, Store::defaultVOLModels()};
    return l;
}
const LineLayout<BVRSITag>& rsiLayout() {
    static const LineLayout<BVRSITag> l{"RSI", {2, 120}, [](const Store& s) { return QList<BVRSIModel>{s.rsi1, s.rsi2, s.rsi3}; },
                                        &Store::saveRSIModels, Store::defaultRSIModels()};
    return l;
}
const LineLayout<BVWRTag>& wrLayout() {
    static const LineLayout<BVWRTag> l{"WR", {2, 100}, [](const Store& s) { return QList<BVWRModel>{s.wr1, s.wr2}; },
                                       &Store::saveWRModels, withFirstColor(Store::defaultWRModels(), "FBEC5A")};
    return l;
}
// The empty braces are the list of lines: this indicator has a single number row and no line
// switches, as SAR and SUPER also have numbers only.
const RecordLayout<BVCYXModel>& cyxLayout() {
    static const RecordLayout<BVCYXModel> l{{{"转向点识别窗口", true, &BVCYXModel::value, {1, 10000}}}, {}, &Store::cyxModel,
                                            &Store::saveCYXModel, Store::defaultCYXModel()};
    return l;
}
const RecordLayout<BVSARModel>& sarLayout() {
    static const RecordLayout<BVSARModel> l{{{"周期", true, &BVSARModel::value, {1, 100}},
                                             {"MINAF", false, &BVSARModel::min, {1, 100}},
                                             {"MAXAF", false, &BVSARModel::max, {1, 100}}},
                                            {}, &Store::sar, &Store::saveSARModel, Store::defaultSARModel()};
    return l;
}
const RecordLayout<BVSUPERModel>& superLayout() {
    static const RecordLayout<BVSUPERModel> l{{{"ATR 周期", true, &BVSUPERModel::value, {1, 1000}},
                                               {"乘数", true, &BVSUPERModel::multiplier, {1, 999}}},
                                              {}, &Store::superModel, &Store::saveSUPERModel, Store::defaultSUPERModel()};
    return l;
}
const RecordLayout<BVBOLLModel>& bollLayout() {
    static const RecordLayout<BVBOLLModel> l{
        {{"计算周期", true, &BVBOLLModel::value, {2, 100}}, {"带宽", true, &BVBOLLModel::width, {1, 10}}},
        {{"MID", &BVBOLLModel::midIsOpen, &BVBOLLModel::midColorHex},
         {"UPPER", &BVBOLLModel::upperIsOpen, &BVBOLLModel::upperColorHex},
         {"LOWER", &BVBOLLModel::lowerIsOpen, &BVBOLLModel::lowerColorHex}},
        &Store::boll, &Store::saveBOLLModel, Store::defaultBOLLModel()};
    return l;
}
const RecordLayout<BVMACDModel>& macdLayout() {
    static const RecordLayout<BVMACDModel> l{{{"短周期", true, &BVMACDModel::sValue, {5, 60}},
                                              {"长周期", true, &BVMACDModel::lValue, {10, 100}},
                                              {"移动平均周期", true, &BVMACDModel::mValue, {2, 60}}},
                                             {{"DIF", &BVMACDModel::difIsOpen, &BVMACDModel::difColorHex},
                                              {"DEA", &BVMACDModel::deaIsOpen, &BVMACDModel::deaColorHex}},
                                             &Store::macd, &Store::saveMACDModel, Store::defaultMACDModel()};
    return l;
}
const RecordLayout<BVKDJModel>& kdjLayout() {
    // The reset record needs a different colour for D, and the layout is const once built, so a
    // lambda makes the change before the value is stored.
    static const RecordLayout<BVKDJModel> l{[] {
        RecordLayout<BVKDJModel> k{{{"计算周期", true, &BVKDJModel::value, {2, 90}},
                                    {"移动平均周期1", true, &BVKDJModel::average1, {2, 30}},
                                    {"移动平均周期2", true, &BVKDJModel::average2, {2, 30}}},
                                   {{"K", &BVKDJModel::kIsOpen, &BVKDJModel::kColorHex},
                                    {"D", &BVKDJModel::dIsOpen, &BVKDJModel::dColorHex},
                                    {"J", &BVKDJModel::jIsOpen, &BVKDJModel::jColorHex}},
                                   &Store::kdj, &Store::saveKDJModel, Store::defaultKDJModel()};
        k.restore.dColorHex = QStringLiteral("D0DD58");
        return k;
    }()};
    return l;
}

// Runs `f` with the layout of `indicator`.
template <class F>
auto withLayout(BVIndicator indicator, F&& f) {
    // The layouts are of different types, so the caller passes a generic function instead of
    // receiving a layout. The return type is deduced, so f has to return the same type for each
    // layout.
    switch (indicator) {
    case BVIndicator::CYX: return f(cyxLayout());
    case BVIndicator::SAR: return f(sarLayout());
    case BVIndicator::SUPER: return f(superLayout());
    case BVIndicator::MA: return f(maLayout());
    case BVIndicator::EMA: return f(emaLayout());
    case BVIndicator::BOLL: return f(bollLayout());
    case BVIndicator::VOL: return f(volLayout());
    case BVIndicator::MACD: return f(macdLayout());
    case BVIndicator::KDJ: return f(kdjLayout());
    case BVIndicator::RSI: return f(rsiLayout());
    // WR leaves the switch and is served by the return below, which also gives every path a
    // result; a value without a case would get the WR layout too.
    case BVIndicator::WR: break;
    }
    return f(wrLayout());
}

} // namespace

namespace BVIndicatorTable {

const std::array<BVIndicatorInfo, 11>& all() {
    using I = BVIndicator;
    namespace screen = BVScreenName;
    // The order of the rows matters twice: info() uses the enum value as the index, and
    // registerScreens walks the table from top to bottom. A new indicator needs its row at the
    // position of its enum value, a larger array size and a case in withLayout.
    static const std::array<BVIndicatorInfo, 11> table{{
        {I::CYX, "S&R", 0, screen::cyxParameters, "S&R", Kind::single, "撑压线指标", {57, 57}},
        {I::SAR, "SAR", 0, screen::sarParameters, "SAR", Kind::single, "抛物线指标", {57, 171}},
        {I::SUPER, "SUPER", 0, screen::superParameters, "SUPER", Kind::single, "SUPER指标", {57, 115}},
        {I::MA, "MA", 0, screen::maParameters, "MA", Kind::lines, "移动平均线", {54, 0}},
        {I::EMA, "EMA", 0, screen::emaParameters, "EMA", Kind::lines, "指数平均数指标", {54, 0}},
        {I::BOLL, "BOLL", 0, screen::bollParameters, "BOLL", Kind::twoPanel, "布林线指标", {73, 146, 43, 171}},
        {I::VOL, "VOL", 1, screen::volParameters, "VOL", Kind::lines, "成交量指标", {54, 108}},
        {I::MACD, "MACD", 1, screen::macdParameters, "MACD", Kind::twoPanel, "指数平滑异同移动平均线", {57, 171, 52, 146}},
        {I::KDJ, "KDJ", 1, screen::kdjParameters, "KDJ", Kind::twoPanel, "随机振荡指标", {57, 171, 43, 171}},
        {I::RSI, "RSI", 1, screen::rsiParameters, "RSI", Kind::lines, "相对强弱指数", {54, 162}},
        {I::WR, "WR", 1, screen::wrParameters, "WR", Kind::lines, "威廉指标", {54, 108}},
    }};
    return table;
}

// Reads by position without comparing the indicator. SAR is the second row, so its enum value has
// to be 1.
const BVIndicatorInfo& info(BVIndicator indicator) { return all()[size_t(indicator)]; }

// Compares exactly, case included: "S&R" finds the CYX row, while "s&r" or "CYX" gives null. The
// pointer leads into the static table, so it stays valid and the caller must not delete it.
const BVIndicatorInfo* byName(const QString& name) {
    for (const BVIndicatorInfo& i : all())
        if (name == QLatin1String(i.name)) return &i;
    return nullptr;
}

// Derives the description's key from the title, so 布林线指标 becomes 布林线指标描述. Renaming a title
// therefore changes this key as well, and the translations have to follow.
QString glossaryText(const BVIndicatorInfo& info) { return QString::fromUtf8(info.glossaryTitle) + QStringLiteral("描述"); }

QList<BVIndicatorRow> storedRows(BVIndicator indicator, const BVChartIndicatorManage& store) {
    return withLayout(indicator, [&](const auto& layout) { return layout.storedRows(store); });
}

// Takes no store and writes nothing; the reset values reach the settings only once they are passed
// to saveRows.
QList<BVIndicatorRow> restoreRows(BVIndicator indicator) {
    return withLayout(indicator, [](const auto& layout) { return layout.restoreRows(); });
}

// The rows have to come from storedRows or restoreRows of the same indicator, since another one's
// rows would be read by position into the wrong members.
void saveRows(BVIndicator indicator, const QList<BVIndicatorRow>& rows, BVChartIndicatorManage& store) {
    withLayout(indicator, [&](const auto& layout) { layout.saveRows(rows, store); });
}

} // namespace BVIndicatorTable
