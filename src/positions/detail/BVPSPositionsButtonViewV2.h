#pragma once

#include "kit/View.h"
#include "rx/DisposeBag.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kit {
class SegmentedControl;
}

// One chart period of the detail pages' selector.
struct BVPeriodItem {
    const char* title;   // localisation key
    const char* period;  // "KLinePeriod"
    int interval;        // "KLineInterval", minutes
    int index;           // "KLineIndex"
};
// The seven items: time-share, 5, 15, 30 minutes, hour, day, one-minute candles.
const std::vector<BVPeriodItem>& periodItems();
// The localised titles of the seven items.
QStringList makePeriodTitleDataSource();
// Chooses item `i` for the whole app: stores period, interval and index, sets the store's interval
// and posts "kLineTimePeriod" with {"state": true} for the time-share item alone.
void selectChartPeriod(int i);

// The period strip under the small chart of the position and pending-order details. It shows the
// stored "KLineIndex" and follows the landscape chart's changes.
class BVPSPositionsButtonViewV2 : public kit::View {
    Q_OBJECT
public:
    explicit BVPSPositionsButtonViewV2(QWidget* parent = nullptr);
    kit::SegmentedControl* segmentedView() const { return m_segmentedView; }

private:
    void showStoredIndex();
    kit::SegmentedControl* m_segmentedView = nullptr;
    rx::DisposeBag m_bag;
};
