#pragma once

#include "kit/View.h"
#include "kit/empty/EmptyState.h"
#include "kit/list/TableViewCell.h"
#include "rx/PublishSubject.h"
#include "trade/alerts/BVAlertsListModel.h"

#include <functional>

namespace kit {
class Button;
class ImageView;
class Label;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace kit

class BVAlertsListTableViewCellDelegate {
public:
    virtual ~BVAlertsListTableViewCellDelegate() = default;
    virtual void deleteButtonTapped(int index) = 0;
};

// One price alert: instrument, side and level with its direction, frequency, and the delete control.
class BVAlertsListTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVAlertsListTableViewCell(const QString& reuseIdentifier = QStringLiteral("AlertCell"), QWidget* parent = nullptr);
    BVAlertsListTableViewCellDelegate* delegate = nullptr;  // not owned
    void configure(const BVAlertsListModel& model);

    kit::Label* titleLabel;
    kit::Label* subTitleLabel;
    kit::Label* pricrLabel;
    kit::ImageView* stateImageView;
    kit::Label* frequencyLabel;
    kit::Button* deleteButton;
    kit::View* lineView;
};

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

// The confirmation over the window: a card with a title, the tip, confirm and cancel. Confirm and
// cancel take the overlay away first, then call their closure.
class BVAlertsListTipVie : public kit::View {
    Q_OBJECT
public:
    explicit BVAlertsListTipVie(const QString& tipSource = QStringLiteral("删除后将不再提醒"), QWidget* parent = nullptr);
    std::function<void()> sureBlock;
    std::function<void()> cancelBlock;
    kit::View* bgCoverView;
    kit::Label* titleLabel;
    kit::Label* tipLabel;
    kit::Button* sureButton;
    kit::Button* cancelButton;

protected:
    void layoutSubviews() override;

private:
    void setupUI();
    double m_cardWidth = -1;
};

// The confirmation before a watch is switched off.
class BVHubMarketTipView : public BVAlertsListTipVie {
    Q_OBJECT
public:
    explicit BVHubMarketTipView(QWidget* parent = nullptr) : BVAlertsListTipVie(QStringLiteral("关闭后将不再提醒"), parent) {}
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
