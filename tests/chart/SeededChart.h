#pragma once

#include "chart/SeededBars.h"
#include "chart/model/KLineModelV2.h"
#include "chart/view/ChartView.h"

#include <QDir>
#include <QPalette>
#include <QPixmap>

namespace chartseed {

// Seeded bars as chart bars, one minute apart, each opening at the previous close.
inline QuoteList seededQuotes(int count, unsigned seed = 20240611) {
    const auto columns = seededColumns(count, seed);
    QuoteList bars;
    for (int i = 0; i < count; ++i) {
        KLineModelV2 bar;
        bar.start = 1'700'000'000 + 60LL * i;
        bar.end = bar.start + 59;
        bar.date = ChartTimePoint(std::chrono::seconds(bar.start));
        bar.close = bar.last = columns.close[i];
        bar.open = i == 0 ? bar.close : columns.close[i - 1];
        bar.high = std::max({columns.high[i], bar.open, bar.close});
        bar.low = std::min({columns.low[i], bar.open, bar.close});
        bar.volume = 100 + (i * 37) % 400;
        bars.push_back(bar);
    }
    return bars;
}

// Where pictures of charts go for a person to look at: $BV_SCREENSHOT_DIR, else a folder in /tmp.
inline QString screenshotPath(const QString& name) {
    QString folder = qEnvironmentVariable("BV_SCREENSHOT_DIR");
    if (folder.isEmpty()) folder = QDir::temp().filePath(QStringLiteral("brisvale-screenshots"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

inline void paintBackground(ChartView& view, bool dark) {
    QPalette palette = view.palette();
    palette.setColor(QPalette::Window, dark ? QColor(21, 26, 32) : QColor(Qt::white));
    view.setPalette(palette);
    view.setAutoFillBackground(true);
}

} // namespace chartseed
