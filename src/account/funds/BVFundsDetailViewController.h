#pragma once

#include "account/funds/BVFundsDetailFilterButtonView.h"
#include "account/funds/BVFundsDetailModel.h"
#include "account/funds/BVRecordListPage.h"

#include <QList>

class BVFundsDetailViewModel;
class BVDetailTimeFilterView;
class BVFundsDetailStateFilterView;

// The funds changes page of the funds details: the type and date-range buttons with their
// drop-down panels (one open at most) over a paged list of cards. A tap opens a change's detail;
// a long press previews it.
class BVFundsDetailViewController : public BVRecordListPage<BVFundsDetailViewModel, BVFundsDetailModel>,
                                    public BVFundsDetailFilterButtonDelegate {
    Q_OBJECT
public:
    explicit BVFundsDetailViewController(QObject* parent = nullptr);
    ~BVFundsDetailViewController() override;

    BVFundsDetailFilterButtonView* buttonView() const;
    BVDetailTimeFilterView* timeFilter() const;
    BVFundsDetailStateFilterView* orderFilter() const;
    const QList<BVFundsDetailModel>& listData() const { return rows(); }

    void toggleTimeFilter(bool animated);
    void toggleStateFilter(bool animated);
    // Opens the detail of the change at `index`.
    void selectRow(int index);
    // The detail route of a change.
    static QString detailRoute(const BVFundsDetailModel& model);

    void fundsTypeButtonTapped(bool animated) override { toggleStateFilter(animated); }
    void fundsTimeButtonTapped(bool animated) override { toggleTimeFilter(animated); }

protected:
    void setupUI() override;
    void viewDidLayoutSubviews() override;
    void bindViewModel() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
