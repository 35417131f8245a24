#pragma once

#include "account/records/lists/BVRecordAllView.h"
#include "account/records/lists/BVRecordFilterButtonView.h"
#include "account/records/lists/BVRecordOptionFilterView.h"
#include "base/recordfilter/BVRecordFilterSwitch.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class BVDetailTimeFilterView;
struct BVDetailTimeRange;
namespace kit { class View; }

// What the deposit and withdrawal records pages share above their lists: the filter buttons, the
// total of the period under them, and the drop-down panels (the channel one only with deposits),
// one open at most. A panel that closes puts its choice on its button and hands it on.
class BVRecordPageParts {
public:
    struct Choices {
        std::function<void(const QString&)> channel;
        std::function<void(const BVDetailTimeRange&)> time;
        std::function<void(const QString&)> state;
    };
    BVRecordPageParts();
    ~BVRecordPageParts();

    // Builds the parts into `root` around `list` (added after the total, under the panels).
    void build(kit::View* root, kit::View* list, const QString& totalTitle, BVRecordOptionFilterView::Kind stateKind, bool withChannel,
               BVRecordFilterButtonDelegate* delegate, Choices choices);
    void layout(const QRectF& bounds, kit::View* list);
    void toggle(BVRecordFilterState* panel, bool animated);

    // A day card as wide as the screen less the list's insets, its orders' rows under it when open.
    static QSizeF dayCardSize(bool open, qsizetype orders);
    static double cardSpacing();

    BVRecordFilterButtonView* buttonView = nullptr;
    BVRecordOptionFilterView* channelFilter = nullptr;
    BVDetailTimeFilterView* timeFilter = nullptr;
    BVRecordOptionFilterView* orderFilter = nullptr;
    BVRecordAllView* allView = nullptr;
    BVRecordFilterSwitch filters;

private:
    std::shared_ptr<int> m_alive;  // the panels' hooks do nothing once the parts have gone
};
