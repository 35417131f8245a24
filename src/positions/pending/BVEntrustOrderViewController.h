#pragma once

#include "positions/list/BVPSCardList.h"

#include <QList>
#include <functional>
#include <memory>

class BVEntrustOrderViewModel;
struct BVPositionsServices;
struct BVPSPositionItemModel;
namespace kit {
class CollectionView;
class ScrollView;
} // namespace kit

// The pending-order page of the positions tab: one card per pending order of the store, with the
// price that fills it kept live. A card opens the order's detail; its edit button the change
// screen; its cancel button, once confirmed, cancels that order.
class BVEntrustOrderViewController : public BVPSCardListScreen {
    Q_OBJECT
public:
    explicit BVEntrustOrderViewController(QObject* parent = nullptr);
    explicit BVEntrustOrderViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVEntrustOrderViewController() override;

    kit::CollectionView* collectionView() override;
    BVEntrustOrderViewModel* viewModel() const;
    const QList<BVPSPositionItemModel>& dataSource() const;

    // A tap on the card at `index`: clears its "NEW" mark in the store and opens its detail.
    void selectCard(int index) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void bindViewModel() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
