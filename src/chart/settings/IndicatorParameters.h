#pragma once

#include "chart/settings/BVIndicatorModels.h"

#include <QColor>
#include <QString>

// How the charts read the stored parameter texts: a whole signed decimal ("+5", "-3"; no blanks,
// nothing past the range of int) or a decimal number, else the parameter's fallback; colours by
// the app's hex colour rule (no digits give black). Every chart builder reads through these.
namespace IndicatorParameters {

int wholeNumber(const QString& text, int fallback);
double realNumber(const QString& text, double fallback);
QColor lineColor(const QString& hex);

// The period of a line of MA, EMA, volume MA, RSI or WR; each indicator has its own fallback.
template <class Tag>
int linePeriod(const BVLineModel<Tag>& line, int fallback) {
    return wholeNumber(line.value, fallback);
}

int supportResistanceWindow(const BVCYXModel& m); // 7
int bollPeriod(const BVBOLLModel& m);             // 20
double bollWidth(const BVBOLLModel& m);           // 2
int sarPeriod(const BVSARModel& m);               // 4
double sarMinimumFactor(const BVSARModel& m);     // hundredths: 0.02
double sarMaximumFactor(const BVSARModel& m);     // 0.2
int superPeriod(const BVSUPERModel& m);           // 10
double superMultiplier(const BVSUPERModel& m);    // 3, read at single precision

struct MACDPeriods {
    int shorter, longer, dea;
};
MACDPeriods macdPeriods(const BVMACDModel& m); // 12, 26, 9
struct KDJPeriods {
    int period, k, d;
};
KDJPeriods kdjPeriods(const BVKDJModel& m); // 9, 3, 3

} // namespace IndicatorParameters
