#include "account/panels/BVAdjustingAssetsViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/order/BVLostAnswer.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"

namespace {

constexpr double kDemoResetThreshold = 50000;

} // namespace

bool demoResetAllowed(const QString& mAmount) {
    QString text = mAmount.trimmed();
    text.remove(QLatin1Char(','));
    bool ok = false;
    const double amount = text.toDouble(&ok);
    return ok && amount < kDemoResetThreshold;
}

BVAdjustingAssetsViewModel::BVAdjustingAssetsViewModel()
    : BVAdjustingAssetsViewModel(BVRequestService::app(), &BVFundsStore::shared(), BVToastService::app()) {}

BVAdjustingAssetsViewModel::BVAdjustingAssetsViewModel(std::shared_ptr<BVRequestService> requests, BVFundsStore* funds,
                                                       std::shared_ptr<BVToastService> toast)
    : m_requests(std::move(requests)), m_funds(funds), m_toast(std::move(toast)) {}

BVAdjustingAssetsViewModel::~BVAdjustingAssetsViewModel() = default;

BVAdjustingAssetsViewModel::Output BVAdjustingAssetsViewModel::transform(const Input& input) {
    const auto requests = m_requests;
    BVFundsStore* funds = m_funds;
    Output output;
    output.enableReset = funds->userBillInfo()
                             .asObservable()
                             .compactMap([](const std::optional<BVBillInfo>& bill) { return bill; })
                             .map([](const BVBillInfo& bill) { return demoResetAllowed(bill.mAmount); })
                             .startWith(false)
                             .distinctUntilChanged();
    // The bill loaded again into the store; the reset's outcome does not wait on it.
    const auto reloadBill = [requests, funds] {
        return requests->requestJSON(BVEndpoint::userBill())
            .asObservable()
            .map([funds](const sys::JSON& json) {
                funds->userBillInfo().accept(BVBillInfo(json));
                return rx::Unit();
            })
            .catchAndReturn(rx::Unit());
    };
    const auto toast = m_toast;
    // Taps while a reset runs are ignored; a lost answer reloads the bill and says so.
    output.resetSuccess = input.resetTrigger
                              .flatMapFirst([this, requests, reloadBill, toast](const rx::Unit&) {
                                  return hudLoading.track(requests->requestJSON(BVEndpoint::resetDemoAmount()).asObservable())
                                      .flatMap([reloadBill](const sys::JSON&) { return reloadBill(); })
                                      .catchError([reloadBill, toast](const rx::Error& e) {
                                          BVLostAnswer::reloadIfLost(e, toast, reloadBill);
                                          return rx::empty<rx::Unit>();
                                      });
                              })
                              .share();
    return output;
}
