#pragma once

#include "account/records/lists/BVRecordDaysPage.h"
#include "account/records/lists/BVRecordOptionFilterView.h"

class BVDepositRecordViewModel;
struct BVDepositSections;

// The deposit records page of the funds details: the channel, date-range and status buttons with
// their drop-down panels (one open at most), the total of the period, and the days of the channel
// in force as cards. A tap on a day opens or closes it; the cards open the orders' details and
// delete cancelled orders.
class BVDepositRecordViewController : public BVRecordDaysPage<BVDepositRecordViewModel> {
    Q_OBJECT
    Q_PROPERTY(QObject* otherScrollView READ otherScrollViewObject WRITE setOtherScrollViewObject)
public:
    explicit BVDepositRecordViewController(QObject* parent = nullptr);
    ~BVDepositRecordViewController() override;

    BVRecordOptionFilterView* channelFilter() const;
    const BVDepositSections& sections() const;

    void toggleChannelFilter(bool animated);
    void channelButtonTapped(bool animated) override { toggleChannelFilter(animated); }

protected:
    void setupUI() override;
    int itemCount() override;
    void bindViewModel() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
