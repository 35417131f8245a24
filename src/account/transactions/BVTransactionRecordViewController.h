#pragma once

#include "account/transactions/BVTransactionRecordViewModel.h"
#include "base/recordfilter/BVRecordFilterBar.h"
#include "base/screen/BVBaseCollectionController.h"

#include <QList>

class BVDetailBreedFilterView;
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
    virtual void breedButtonTapped(bool animated) = 0;
};

// The transaction records' filter bar, in reading order: the date range ("近三个月") at the leading
// edge, the order kinds ("订单") in the middle and the instrument ("品种") at the trailing edge.
class BVTransactionDetailFilterButtonView : public BVRecordFilterBar {
    Q_OBJECT
public:
    explicit BVTransactionDetailFilterButtonView(QWidget* parent = nullptr);

    BVTransactionDetailFilterButtonDelegate* delegate = nullptr;
    kit::Button* timeButton() const { return m_timeButton; }
    kit::Button* orderButton() const { return m_orderButton; }
    kit::Button* breedButton() const { return m_breedButton; }
    // The instrument panel closed: the button shows `title`, or "品种" without one, and is
    // selected as told; the bar closes.
    void updateBreedButton(bool isSelected, const QString& title);
    void layoutSubviews() override;

protected:
    void filterButtonTapped(int index, bool animated) override;

private:
    kit::Button* m_timeButton;
    kit::Button* m_orderButton;
    kit::Button* m_breedButton;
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
    BVDetailBreedFilterView* breedFilter() const;
    BVRecordFilterPanel* currentState() const;
    const QList<BVTransactionRecordModel>& dataList() const;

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
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    void bindViewModel();
    std::unique_ptr<Private> d;
};
