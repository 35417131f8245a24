#pragma once

#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "kit/View.h"
#include "rx/PublishSubject.h"

#include <QList>
#include <functional>
#include <memory>

class BVTradeNumberPendingViewModel;
namespace kit {
class CollectionView;
}

// Where the list shows: the positions fold-out (taller cards on their own backgrounds; a tap opens
// the order's detail) or the pending page of the positions sheet (a tap goes to `orderClick`).
enum class BVTradeNumberPendingPlace { foldOut, sheetPage };

// The instrument's pending orders: one card per order with live prices, edit and cancel. A tap on
// a card marks the order seen, then opens its detail or hands it on, as its place says; edit opens
// the edit screen; cancel withdraws the order the card showed. The owner feeds the quote code.
class BVTradeNumberPendingView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeNumberPendingView(QWidget* parent = nullptr);
    explicit BVTradeNumberPendingView(std::shared_ptr<BVTradeNumberPendingViewModel> viewModel, QWidget* parent = nullptr,
                                      BVTradeNumberPendingPlace place = BVTradeNumberPendingPlace::foldOut);
    ~BVTradeNumberPendingView() override;

    rx::PublishSubject<QString> quoteCodeSubject;
    // Called with the tapped order on the sheet's page; the fold-out opens the detail route itself.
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
