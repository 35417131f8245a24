#pragma once

#include "account/transactions/BVTransactionRecordViewModel.h"
#include "base/recordfilter/BVRecordFilterBar.h"
#include "base/screen/BVBaseCollectionController.h"

#include <QList>

class BVDetailOrderFilterView;
class BVDetailTimeFilterView;
class BVRecordFilterPanel;
namespace kit { class Button; }

// Told which panel a tap on the transaction records' bar opens or closes.
class BVTransactionDetailFilterButtonDelegate {
public:
    virtual ~BVTransactionDetailFilterButtonDelegate() = default;
    virtual void timeButtonTapped(bool animated) = 0;
    virtual void orderButtonTapped(bool animated) = 0;
};

// The transaction records' filter bar: the date range ("近三个月") and the order kinds ("订单").
class BVTransactionDetailFilterButtonView : public BVRecordFilterBar {
    Q_OBJECT
public:
    explicit BVTransactionDetailFilterButtonView(QWidget* parent = nullptr);

    BVTransactionDetailFilterButtonDelegate* delegate = nullptr;
    kit::Button* timeButton() const { return m_timeButton; }
    kit::Button* orderButton() const { return m_orderButton; }
    void layoutSubviews() override;

protected:
    void filterButtonTapped(int index, bool animated) override;

private:
    kit::Button* m_timeButton;
    kit::Button* m_orderButton;
};

// The transaction records page of the funds details: the date-range and order buttons with their
// drop-down panels (one open at most) over a paged list of record cards. A tap on a record of a
// trade opens the trade: its history detail once closed, else the open order.
class BVTransactionRecordViewController : public BVBaseCollectionController<BVTransactionRecordViewModel>,
                                          public BVTransactionDetailFilterButtonDelegate {
    Q_OBJECT
public:
    explicit BVTransactionRecordViewController(QObject* parent = nullptr);
    ~BVTransactionRecordViewController() override;

    BVTransactionDetailFilterButtonView* buttonView() const;
    BVDetailTimeFilterView* timeFilter() const;
    BVDetailOrderFilterView* orderFilter() const;
    BVRecordFilterPanel* currentState() const;
    const QList<BVTransactionRecordModel>& dataList() const;

    void toggleTimeFilter(bool animated);
    void toggleOrderFilter(bool animated);
    void timeButtonTapped(bool animated) override { toggleTimeFilter(animated); }
    void orderButtonTapped(bool animated) override { toggleOrderFilter(animated); }

    // The route a record opens ("" for none): by its kind and whether its position has closed,
    // with the order number percent-encoded.
    static QString recordRoute(const BVTransactionRecordModel& record);
    void openRecord(int index);

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    void bindViewModel();
    std::unique_ptr<Private> d;
};
