#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "home/activities/BVActivityModel.h"
#include "kit/View.h"

#include <memory>

class BVActivityListViewModel;

// The activity centre ("bv://home/active/list"): one banner card per campaign, in pages with pull
// to refresh. A card opens the campaign's own route, or, for a campaign that needs a signed-in
// user while nobody is, the sign-in.
class BVActivityListViewController : public BVBaseCollectionController<BVActivityListViewModel> {
    Q_OBJECT
public:
    explicit BVActivityListViewController(QObject* parent = nullptr);
    ~BVActivityListViewController() override;

    const QList<BVActivityModel>& list() const;
    QString screenName() const override { return QStringLiteral("活动中心"); }
    void selectActivity(int index);

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void bindViewModel();
    struct Private;
    std::unique_ptr<Private> d;
};
