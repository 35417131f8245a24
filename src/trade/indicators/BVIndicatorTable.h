#pragma once

#include "trade/indicators/BVWholeNumberField.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <array>

class BVChartIndicatorManage;

// The eleven chart indicators, in their default order.
enum class BVIndicator { CYX, SAR, SUPER, MA, EMA, BOLL, VOL, MACD, KDJ, RSI, WR };

// How the landscape panel edits an indicator.
enum class BVIndicatorSetKind {
    lines,    // one row per line: switch, colour, period (MA, EMA, VOL, RSI, WR)
    single,   // one to three number rows (SAR, SUPER, S&R)
    twoPanel, // number rows beside line switches (BOLL, MACD, KDJ)
};

// One editable item of an indicator's parameters, as every settings screen shows it.
struct BVIndicatorRow {
    enum class Kind {
        number,     // a title and a whole-number field
        line,       // switch, title, colour swatch and a whole-number field
        lineSwitch, // switch, title and colour swatch
    };
    Kind kind = Kind::number;
    QString title;          // a text to localise when `localized`, else shown as it stands
    bool localized = false;
    QString value;          // number and line rows
    bool isOpen = false;    // line and lineSwitch rows
    QString colorHex;       // line and lineSwitch rows
    BVWholeNumberField field;

    // Whether an edit shows: values and switches count, colours never do.
    bool differsFrom(const BVIndicatorRow& other) const { return value != other.value || isOpen != other.isOpen; }
};

// The landscape panel's tables of an indicator, in design points: the row height and the table's
// height (0: from 27 below the panel's top to 14 above its bottom); two-panel indicators add their
// line panel's.
struct BVLandscapeSetSizes {
    double rowHeight;
    double height;
    double lineRowHeight = 0;
    double lineHeight = 0;
};

struct BVIndicatorInfo {
    BVIndicator indicator;
    const char* name;          // the stored name: switch key, order entry; "S&R" for CYX
    int group;                 // 0 main chart, 1 sub chart
    QLatin1StringView screenClass;  // the portrait parameter screen (a BVScreenName)
    const char* title;         // the screens' title, as it stands
    BVIndicatorSetKind setKind;
    const char* glossaryTitle; // the introduction's title key; its text key adds "描述"
    BVLandscapeSetSizes landscape;
};

namespace BVIndicatorTable {

const std::array<BVIndicatorInfo, 11>& all();
const BVIndicatorInfo& info(BVIndicator indicator);
// Nothing for a name that is not one of the eleven.
const BVIndicatorInfo* byName(const QString& name);
QString glossaryText(const BVIndicatorInfo& info);

// The indicator's rows as `store` holds them, as the screens restore them, and written back: the
// settings store and `store` both get the rows' values (through the store's save functions).
QList<BVIndicatorRow> storedRows(BVIndicator indicator, const BVChartIndicatorManage& store);
QList<BVIndicatorRow> restoreRows(BVIndicator indicator);
void saveRows(BVIndicator indicator, const QList<BVIndicatorRow>& rows, BVChartIndicatorManage& store);

} // namespace BVIndicatorTable
