#pragma once

#include "kit/View.h"
#include "kit/empty/EmptyState.h"
#include "rx/PublishSubject.h"
#include "trade/alerts/lists/BVAlertsListTableViewCell.h"
#include "trade/alerts/lists/BVAlertsListTipVie.h"

#include <functional>

namespace kit {
class Label;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace kit

// The column captions of the alert lists: instrument, frequency, action.
class BVAlertsListHeaderView : public kit::View {
    Q_OBJECT
public:
    // `fontSize` 13 in the sheet, 12 in the hub; the frequency caption at 202 in the sheet and at
    // the centre in the hub.
    explicit BVAlertsListHeaderView(double fontSize = 13, bool frequencyAtCentre = false, QWidget* parent = nullptr);
    kit::Label* varietyLabel;
    kit::Label* sortLabel;
    kit::Label* frequencyLabel;
};

// The empty state of the alert lists: "no alerts yet" with the theme's picture.
class BVAlertsEmptyState : public kit::EmptyStateSource {
public:
    kit::AttributedText emptyTitle(kit::ScrollView*) override;
    kit::Image emptyImage(kit::ScrollView*) override;
    double emptyVerticalOffset(kit::ScrollView*) override { return -60; }
    double emptySpacing(kit::ScrollView*) override { return 12; }
};

// Adds `title` (12 from the top), `subTitle` (12 from the bottom), both 16 in, and a hairline
// 16 in at the bottom to an alert row's `content`; gives the hairline.
kit::View* addAlertRowFrame(kit::View* content, kit::Label* title, kit::Label* subTitle);
// The same frame's gaps at the current scale.
void rescaleAlertRowFrame(kit::Label* title, kit::Label* subTitle, kit::View* line);
// A table of alert rows `rowHeight` high (scaled): clear, no section footer, with the given
// source, delegate and empty state.
kit::TableView* makeAlertTable(kit::TableViewDataSource* source, kit::TableViewDelegate* delegate, kit::EmptyStateSource* empty,
                               double rowHeight);
// Shows `tip` over the window; while `owner` lives, its confirmation sends `index` to `removals`
// and its cancel runs `cancelled` (when given).
void confirmAlertRemoval(QObject* owner, BVAlertsListTipVie* tip, rx::PublishSubject<int> removals, int index,
                         std::function<void()> cancelled = {});

// The toast after an alert was deleted.
void showDeleteSuccessToast();
// One physical pixel.
double alertHairline();
