#pragma once

#include "account/records/lists/BVRecordDaysPage.h"

class BVWithdrawalRecordViewModel;

// The withdrawal records page of the funds details: the date-range and status buttons with their
// panels, the total withdrawn over the range, and the days as cards that open, delete and preview
// orders as on the deposit records page.
class BVWithdrawalRecordViewController : public BVRecordDaysPage<BVWithdrawalRecordViewModel> {
    Q_OBJECT
    Q_PROPERTY(QObject* otherScrollView READ otherScrollViewObject WRITE setOtherScrollViewObject)
public:
    explicit BVWithdrawalRecordViewController(QObject* parent = nullptr);
    ~BVWithdrawalRecordViewController() override;

    const QList<BVWithdrawalRecordSectionModel>& list() const;
    void channelButtonTapped(bool) override {}

protected:
    void setupUI() override;
    int itemCount() override;
    void bindViewModel() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
