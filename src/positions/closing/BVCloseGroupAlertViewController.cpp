#include "positions/closing/BVCloseGroupAlertViewController.h"

#include "base/model/ActivityIndicator.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/control/Button.h"
#include "positions/closing/BVCloseGroupAlertViewModel.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

namespace {

std::optional<BVPSPositionModel> storedGroup(const QString& futureId, const QString& orderType) {
    for (const BVPSPositionModel& group : BVPositionsStore::shared().positionList().value())
        if (group.futureId == futureId && group.orderType == orderType) return group;
    return std::nullopt;
}

} // namespace

BVCloseGroupAlertViewController::BVCloseGroupAlertViewController(QObject* parent)
    : BVCloseGroupAlertViewController(BVPositionsServices::live(), parent) {}

BVCloseGroupAlertViewController::BVCloseGroupAlertViewController(const BVPositionsServices& services, QObject* parent)
    : BVCloseSheetViewController(sys::localized(QStringLiteral("全部平仓")), false, parent),
      m_viewModel(std::make_unique<BVCloseGroupAlertViewModel>(services)) {}

BVCloseGroupAlertViewController::~BVCloseGroupAlertViewController() = default;

void BVCloseGroupAlertViewController::bindViewModel() {
    if (!model && !m_futureId.isEmpty()) model = storedGroup(m_futureId, m_orderType);
    rx::Observable<BVPSPositionModel> group = model ? rx::just(*model) : rx::empty<BVPSPositionModel>();
    bindSheet(m_viewModel->transform({group, sureButton()->tap()}), m_viewModel->hudLoading.asObservable());
}

#include "moc_BVCloseGroupAlertViewController.cpp"
