#pragma once

#include "account/support/help/BVFAQModel.h"
#include "base/screen/BVBaseViewController.h"
#include "rx/PublishSubject.h"

#include <QPointer>

class BVFAQViewModel;
namespace kit {
class CollectionView;
}
class BVRefreshHeader;

// "交易指南": the help centre's categories as cards, the open one showing its questions; a tap on a
// card's header opens or closes it, a pull reloads the list.
class BVFAQViewController : public BVBaseViewController<BVFAQViewModel> {
    Q_OBJECT
public:
    explicit BVFAQViewController(QObject* parent = nullptr);
    ~BVFAQViewController() override;

    kit::CollectionView* collectionView() const { return m_collectionView; }
    BVRefreshHeader* refreshHeader() const { return m_header; }
    const QList<BVFAQModel>& list() const;
    // A category card's height: the header row, and the questions of an open card.
    static double itemHeight(const BVFAQModel& model);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    kit::CollectionView* m_collectionView = nullptr;
    BVRefreshHeader* m_header = nullptr;
};
