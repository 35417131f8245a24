#pragma once

#include "account/records/BVDepositRecordCell.h"
#include "account/records/BVDepositRecordViewModel.h"
#include "account/records/BVRecordFilters.h"
#include "base/screen/BVBaseCollectionController.h"

class BVDetailTimeFilterView;
class BVRecordFilterPanel;

// The deposit records page of the funds details: the channel, date-range and status buttons with
// their drop-down panels (one open at most), the total of the period, and the days of the channel
// in force as cards. A tap on a day opens or closes it; the cards open the orders' details and
// delete cancelled orders.
class BVDepositRecordViewController : public BVBaseCollectionController<BVDepositRecordViewModel>,
                                      public BVRecordFilterButtonDelegate,
                                      public BVDepositRecordCellDelegate {
    Q_OBJECT
    Q_PROPERTY(QObject* otherScrollView READ otherScrollViewObject WRITE setOtherScrollViewObject)
public:
    explicit BVDepositRecordViewController(QObject* parent = nullptr);
    ~BVDepositRecordViewController() override;

    BVRecordFilterButtonView* buttonView() const;
    BVRecordOptionFilterView* channelFilter() const;
    BVDetailTimeFilterView* timeFilter() const;
    BVRecordOptionFilterView* orderFilter() const;
    BVRecordAllView* allView() const;
    BVRecordFilterPanel* currentState() const;
    const BVDepositSections& sections() const;

    void toggleChannelFilter(bool animated);
    void toggleTimeFilter(bool animated);
    void toggleOrderFilter(bool animated);

    void channelButtonTapped(bool animated) override { toggleChannelFilter(animated); }
    void timeButtonTapped(bool animated) override { toggleTimeFilter(animated); }
    void stateButtonTapped(bool animated) override { toggleOrderFilter(animated); }
    void depositRecordCellDidDelete(int section, int row) override;

    // The pager's paging scroll view, which waits for a card's swipe.
    QObject* otherScrollViewObject() const;
    void setOtherScrollViewObject(QObject* scrollView);

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    int itemCount() override;

private:
    struct Private;
    void bindViewModel();
    std::unique_ptr<Private> d;
};
