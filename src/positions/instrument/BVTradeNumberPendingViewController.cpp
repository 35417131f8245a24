/*
 * Wraps the pending-orders list as one page of the positions sheet. Loading the view builds the
 * list in its sheet form, forwards its taps to orderClick and then sends it the quote code once; a
 * quoteCode set later does not reach the list.
 */
#include "positions/instrument/BVTradeNumberPendingViewController.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "positions/instrument/BVTradeNumberPendingView.h"
#include "shared/bottombar/BVTradeNumberPendingViewModel.h"

#include <QPointer>

namespace {
constexpr double kPendingSheetListHeight = 316;  // the list's height above the safe area; scaled
} // namespace

BVTradeNumberPendingViewController::BVTradeNumberPendingViewController() = default;
BVTradeNumberPendingViewController::~BVTradeNumberPendingViewController() = default;

void BVTradeNumberPendingViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::transparent);
    m_list = new BVTradeNumberPendingView(std::make_shared<BVTradeNumberPendingViewModel>(), nullptr,
                                          BVTradeNumberPendingPlace::sheetPage);
    QPointer<BVTradeNumberPendingViewController> self(this);
    // Read when the tap arrives: the creator may set it after the view has loaded.
    m_list->orderClick = [self](const BVPSPositionItemModel& order) {
        if (self && self->orderClick) self->orderClick(order);
    };
    view()->addSubview(m_list);
    // Sent after the list is built, since its constructor subscribes to the subject and a
    // PublishSubject does not repeat earlier values to later subscribers.
    m_list->quoteCodeSubject.onNext(quoteCode);
}

void BVTradeNumberPendingViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    // The height does not follow the view's bounds. At a scale of 1 with a safe area of 34 it is
    // 316 + 34 = 350.
    m_list->setFrame(QRectF(0, 0, view()->bounds().width(), scaledToWidth(kPendingSheetListHeight) + bottomSafeAreaInset()));
}

#include "moc_BVTradeNumberPendingViewController.cpp"
