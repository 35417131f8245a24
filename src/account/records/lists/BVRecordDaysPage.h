#pragma once

#include "account/records/lists/BVDepositRecordCell.h"
#include "account/records/lists/BVRecordDaysSource.h"
#include "account/records/lists/BVRecordAllView.h"
#include "account/records/lists/BVRecordFilterButtonView.h"
#include "account/records/lists/BVRecordOptionFilterView.h"
#include "base/screen/BVBaseCollectionController.h"

class BVDetailTimeFilterView;
class BVRecordFilterState;

// A records page of the funds details on the days list: the date-range and status buttons with
// their drop-down panels (one open at most), the total of the period, and the days as cards that
// open, delete and preview orders. The page hands in its days source (`attachDays`, in its
// constructor) and binds its view model on load.
template <class VM>
class BVRecordDaysPage : public BVBaseCollectionController<VM>, public BVRecordFilterButtonDelegate, public BVDepositRecordCellDelegate {
public:
    BVRecordFilterButtonView* buttonView() const { return m_days->parts.buttonView; }
    BVDetailTimeFilterView* timeFilter() const { return m_days->parts.timeFilter; }
    BVRecordOptionFilterView* orderFilter() const { return m_days->parts.orderFilter; }
    BVRecordAllView* allView() const { return m_days->parts.allView; }
    BVRecordFilterState* currentState() const { return m_days->parts.filters.currentState(); }

    void toggleTimeFilter(bool animated) { m_days->toggleTimeFilter(animated); }
    void toggleOrderFilter(bool animated) { m_days->toggleOrderFilter(animated); }
    void timeButtonTapped(bool animated) override { toggleTimeFilter(animated); }
    void stateButtonTapped(bool animated) override { toggleOrderFilter(animated); }
    void depositRecordCellDidDelete(int section, int row) override { m_days->deleteItem.onNext({section, row}); }

    // The pager's paging scroll view, which waits for a card's swipe.
    QObject* otherScrollViewObject() const { return m_days->otherScrollViewObject(); }
    void setOtherScrollViewObject(QObject* scrollView) { m_days->setOtherScrollViewObject(scrollView); }

protected:
    using BVBaseCollectionController<VM>::BVBaseCollectionController;
    void attachDays(BVRecordDaysSource* days) { m_days = days; }
    virtual void bindViewModel() = 0;

    void viewDidLoad() override {
        BVBaseCollectionController<VM>::viewDidLoad();
        bindViewModel();
    }
    void viewDidLayoutSubviews() override {
        BVBaseCollectionController<VM>::viewDidLayoutSubviews();
        m_days->parts.layout(this->view()->bounds(), this->collectionView());
    }

private:
    BVRecordDaysSource* m_days = nullptr;  // the page's own, which outlives every use here
};
