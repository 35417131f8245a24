#pragma once

#include "account/records/BVDepositRecordCell.h"
#include "account/records/BVRecordFilters.h"
#include "account/records/BVWithdrawalRecordViewModel.h"
#include "base/screen/BVBaseCollectionController.h"

class BVDetailTimeFilterView;
class BVRecordFilterPanel;

// The withdrawal records page of the funds details: the date-range and status buttons with their
// panels, the total withdrawn over the range, and the days as cards that open, delete and preview
// orders as on the deposit records page.
class BVWithdrawalRecordViewController : public BVBaseCollectionController<BVWithdrawalRecordViewModel>,
                                         public BVRecordFilterButtonDelegate,
                                         public BVDepositRecordCellDelegate {
    Q_OBJECT
    Q_PROPERTY(QObject* otherScrollView READ otherScrollViewObject WRITE setOtherScrollViewObject)
public:
    explicit BVWithdrawalRecordViewController(QObject* parent = nullptr);
    ~BVWithdrawalRecordViewController() override;

    BVRecordFilterButtonView* buttonView() const;
    BVDetailTimeFilterView* timeFilter() const;
    BVRecordOptionFilterView* orderFilter() const;
    BVRecordAllView* allView() const;
    BVRecordFilterPanel* currentState() const;
    const QList<BVWithdrawalRecordSectionModel>& list() const;

    void toggleTimeFilter(bool animated);
    void toggleOrderFilter(bool animated);
    void channelButtonTapped(bool) override {}
    void timeButtonTapped(bool animated) override { toggleTimeFilter(animated); }
    void stateButtonTapped(bool animated) override { toggleOrderFilter(animated); }
    void depositRecordCellDidDelete(int section, int row) override;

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
