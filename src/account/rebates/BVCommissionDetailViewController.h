#pragma once

#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeDetailScreen.h"

// One commission transfer as the funds change it made ("bv://account/commission/detail?a=<id>"):
// the type "佣金划转", the related order's number (a tap opens it) and rows of one height.
class BVCommissionDetailViewController : public BVFundsChangeDetailScreen {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVCommissionDetailViewController(QObject* parent = nullptr);
    ~BVCommissionDetailViewController() override;

    BVFundsChangeDefaultView* typeView() const { return typeRow(); }
    BVFundsChangeDefaultView* relevanceView() const { return relatedRow(); }
    QString relatedId() const { return m_relatedId; }
    void openRelatedRecord();

protected:
    void viewDidLoad() override;
    BVFundsChangeDefaultView* makeTypeRow() override;
    BVFundsChangeDefaultView* makeRelatedRow() override;
    void showRelated(const BVFundsDetailModel& model) override;
    double rowHeight(const BVFundsChangeDefaultView* row, double cardWidth) const override;

private:
    QString m_relatedId;
};
