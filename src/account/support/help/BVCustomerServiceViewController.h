#pragma once

#include "account/support/help/BVServiceModel.h"
#include "base/screen/BVBaseViewController.h"

#include <QPointer>

class BVCustomerServiceViewModel;
namespace kit {
class CollectionView;
}
class BVRefreshHeader;

// "在线客服": one card per support channel. A tap opens a web chat (https, or http to this machine)
// in the app's web screen, any other address through the system, and the channel's fall-back
// address when the system cannot open the first.
class BVCustomerServiceViewController : public BVBaseViewController<BVCustomerServiceViewModel> {
    Q_OBJECT
public:
    explicit BVCustomerServiceViewController(QObject* parent = nullptr);
    ~BVCustomerServiceViewController() override;

    kit::CollectionView* collectionView() const { return m_collectionView; }
    BVRefreshHeader* refreshHeader() const { return m_header; }
    const QList<BVServiceModel>& list() const;
    // The web screen's route for an address the app shows itself, else "".
    static QString webRoute(const QString& url);
    void openService(const BVServiceModel& model);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    kit::CollectionView* m_collectionView = nullptr;
    BVRefreshHeader* m_header = nullptr;
};
