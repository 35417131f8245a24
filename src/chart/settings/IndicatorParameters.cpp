#include "chart/settings/IndicatorParameters.h"

#include "kit/Color.h"

#include <QLocale>
#include <cmath>

namespace IndicatorParameters {

int wholeNumber(const QString& text, int fallback) {
    if (text.isEmpty()) return fallback;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) continue;
        if (i == 0 && (c == u'+' || c == u'-') && text.size() > 1) continue;
        return fallback;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

double realNumber(const QString& text, double fallback) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value) ? value : fallback;
}

QColor lineColor(const QString& hex) { return kit::hexColor(hex); }

int supportResistanceWindow(const BVCYXModel& m) { return wholeNumber(m.value, 7); }
int bollPeriod(const BVBOLLModel& m) { return wholeNumber(m.value, 20); }
double bollWidth(const BVBOLLModel& m) { return realNumber(m.width, 2.0); }
int sarPeriod(const BVSARModel& m) { return wholeNumber(m.value, 4); }
double sarMinimumFactor(const BVSARModel& m) { return realNumber(m.min, 2) / 100; }
double sarMaximumFactor(const BVSARModel& m) { return realNumber(m.max, 20) / 100; }
int superPeriod(const BVSUPERModel& m) { return wholeNumber(m.value, 10); }

double superMultiplier(const BVSUPERModel& m) {
    bool ok = false;
    const float multiplier = QLocale::c().toFloat(m.multiplier, &ok);
    return ok ? double(multiplier) : 3.0;
}

MACDPeriods macdPeriods(const BVMACDModel& m) {
    return {wholeNumber(m.sValue, 12), wholeNumber(m.lValue, 26), wholeNumber(m.mValue, 9)};
}

KDJPeriods kdjPeriods(const BVKDJModel& m) {
    return {wholeNumber(m.value, 9), wholeNumber(m.average1, 3), wholeNumber(m.average2, 3)};
}

} // namespace IndicatorParameters
