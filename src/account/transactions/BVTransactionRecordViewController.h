#pragma once

#include "account/funds/BVRecordListPage.h"
#include "account/transactions/BVTransactionRecordModel.h"
#include "base/recordfilter/BVRecordTimeOrderBar.h"

#include <QList>

class BVTransactionRecordViewModel;
class BVDetailBreedFilterView;
class BVDetailOrderFilterView;
class BVDetailTimeFilterView;

// The transaction records page of the funds details: the date-range and order buttons with their
// drop-down panels (one open at most) over a paged list of record cards. A tap on a record of a
// trade opens the trade: its history detail once closed, else the open order.
class BVTransactionRecordViewController : public BVRecordListPage<BVTransactionRecordViewModel, BVTransactionRecordModel>,
                                          public BVRecordTimeOrderBarDelegate {
    Q_OBJECT
public:
    explicit BVTransactionRecordViewController(QObject* parent = nullptr);
    ~BVTransactionRecordViewController() override;

    BVRecordTimeOrderBar* buttonView() const;
    BVDetailTimeFilterView* timeFilter() const;
    BVDetailOrderFilterView* orderFilter() const;
    BVDetailBreedFilterView* breedFilter() const;
    const QList<BVTransactionRecordModel>& dataList() const { return rows(); }

    void toggleTimeFilter(bool animated);
    void toggleOrderFilter(bool animated);
    void toggleBreedFilter(bool animated);
    void timeButtonTapped(bool animated) override { toggleTimeFilter(animated); }
    void orderButtonTapped(bool animated) override { toggleOrderFilter(animated); }
    void breedButtonTapped(bool animated) override { toggleBreedFilter(animated); }

    // The route a record opens ("" for none): by its kind and whether its position has closed,
    // with the order number percent-encoded.
    static QString recordRoute(const BVTransactionRecordModel& record);
    void openRecord(int index);

protected:
    void setupUI() override;
    void viewDidLayoutSubviews() override;
    void bindViewModel() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
