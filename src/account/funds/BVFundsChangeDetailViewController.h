#pragma once

#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeDetailScreen.h"

class BVFundsChangeRelevanceView;
class BVFundsChangeTypeView;

// One funds change, opened by "bv://account/funds/change/detai?a=<id>": its type says what the
// change concerns and the related record opens on a tap.
class BVFundsChangeDetailViewController : public BVFundsChangeDetailScreen {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVFundsChangeDetailViewController(QObject* parent = nullptr);
    ~BVFundsChangeDetailViewController() override;

    BVFundsChangeTypeView* typeView() const;
    BVFundsChangeRelevanceView* relevanceView() const;

protected:
    BVFundsChangeDefaultView* makeTypeRow() override;
    BVFundsChangeDefaultView* makeRelatedRow() override;
    void showRelated(const BVFundsDetailModel& model) override;
};
