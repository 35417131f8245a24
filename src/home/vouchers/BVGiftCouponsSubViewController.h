#pragma once

#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "kit/controller/ViewController.h"

#include <QList>
#include <memory>

class BVGiftCouponsViewModel;
namespace kit {
class CollectionView;
}

// One page of my vouchers (0 usable, 1 used, 2 expired): its cards, loaded once when the page
// first shows, with pull to refresh and an empty state. On the used page a card opens the order
// the voucher was spent on.
class BVGiftCouponsSubViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVGiftCouponsSubViewController(QObject* parent = nullptr);
    ~BVGiftCouponsSubViewController() override;

    int selectIndex = 0;
    kit::CollectionView* collectionView() const;
    const QList<BVDepositCouponsItemModel>& list() const;
    BVGiftCouponsViewModel& viewModel() const;
    void selectVoucher(int index);

    // The route of the order a used voucher was spent on, by the order's kind.
    static QString orderRoute(const BVDepositCouponsItemModel& voucher);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
