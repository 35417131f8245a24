#pragma once

#include "foundation/BVPSPositionItemModel.h"
#include "kit/View.h"
#include "rx/PublishSubject.h"

#include <QList>
#include <functional>
#include <memory>

class BVTradeNumberPendingViewModel;
namespace kit {
class CollectionView;
}

// The instrument's pending orders in the positions fold-out: one card per order with live prices,
// edit and cancel. A tap on a card marks the order seen and opens its detail; edit opens the edit
// screen; cancel withdraws the order the card showed. The owner feeds the quote code.
class BVTradeNumberPendingView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeNumberPendingView(QWidget* parent = nullptr);
    explicit BVTradeNumberPendingView(std::shared_ptr<BVTradeNumberPendingViewModel> viewModel, QWidget* parent = nullptr);
    ~BVTradeNumberPendingView() override;

    rx::PublishSubject<QString> pronoSubject;
    // Kept for the owner; the view itself opens the detail route.
    std::function<void(const BVPSPositionItemModel&)> orderClick;

    kit::CollectionView* collectionView() const;
    const QList<BVPSPositionItemModel>& rows() const;
    void selectCard(int index);

    void layoutSubviews() override;

private:
    void bindViewModel();
    struct Private;
    std::unique_ptr<Private> d;
};
