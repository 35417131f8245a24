/*
 * Supplies the shared close sheet with a single order and its view model. Once the base class has
 * built its views it calls bindViewModel(), which settles the order, hands it with the confirm
 * button's taps to transform() and passes the resulting streams to bindSheet(). The order must
 * therefore be set before the view loads, as it is read only then.
 */
#include "positions/closing/BVClosePositionAlertViewController.h"

#include "base/model/ActivityIndicator.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/control/Button.h"
#include "positions/closing/BVClosePositionAlertViewModel.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QDebug>

namespace {

// Gives a copy of the first match, so later changes in the store do not reach the sheet.
std::optional<BVPSPositionItemModel> storedOpenOrder(const QString& ordersn) {
    for (const BVPSPositionModel& group : BVPositionsStore::shared().positionList().value())
        for (const BVPSPositionItemModel& order : group.list)
            if (order.ordersn == ordersn) return order;
    return std::nullopt;
}

} // namespace

BVClosePositionAlertViewController::BVClosePositionAlertViewController(QObject* parent)
    : BVClosePositionAlertViewController(BVPositionsServices::live(), parent) {}

BVClosePositionAlertViewController::BVClosePositionAlertViewController(const BVPositionsServices& services, QObject* parent)
    : BVCloseSheetViewController(sys::localized(QStringLiteral("平仓")), true, parent),
      m_viewModel(std::make_unique<BVClosePositionAlertViewModel>(services)) {}

// The one-order sheet says when it goes; the group sheet does not.
BVClosePositionAlertViewController::~BVClosePositionAlertViewController() {
    qDebug().noquote() << "BVClosePositionAlertViewController 释放了";
}

void BVClosePositionAlertViewController::bindViewModel() {
    // A model set by the opener wins over the number. With no order found the stream is empty: the
    // texts stay empty and a confirmation has no record to close.
    if (!model && !m_ordersn.isEmpty()) model = storedOpenOrder(m_ordersn);
    rx::Observable<BVPSPositionItemModel> order = model ? rx::just(*model) : rx::empty<BVPSPositionItemModel>();
    bindSheet(m_viewModel->transform({order, sureButton()->tap()}), m_viewModel->hudLoading.asObservable());
}

#include "moc_BVClosePositionAlertViewController.cpp"
