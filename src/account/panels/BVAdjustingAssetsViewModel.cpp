#include "account/panels/BVAdjustingAssetsViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/order/BVLostAnswer.h"
#include "socket/endpoints/BVSocketEndpoints.h"

#include <QRegularExpression>

namespace {

constexpr double kDemoResetThreshold = 50000;

} // namespace

bool demoResetAllowed(const QString& mAmount) {
    // Read whole, as the standard text-to-double conversion reads it: no white space, no grouping;
    // "nan" and "inf" are numbers there too.
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    static const QRegularExpression special(QStringLiteral(R"(^([+-]?)(inf|infinity|nan)$)"), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = special.match(mAmount); m.hasMatch())
        return m.captured(2).compare(QLatin1String("nan"), Qt::CaseInsensitive) != 0 && m.captured(1) == QLatin1String("-");
    if (!decimal.match(mAmount).hasMatch()) return true;
    return mAmount.toDouble() < kDemoResetThreshold;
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
    // The bill loaded again into the store; a failed load (its toast shown by the request manager)
    // ends without a value.
    const auto reloadBill = [requests, funds] {
        return requests->requestJSON(BVEndpoint::userBill())
            .asObservable()
            .map([funds](const sys::JSON& json) {
                funds->userBillInfo().accept(BVBillInfo(json));
                return rx::Unit();
            })
            .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
    };
    const auto toast = m_toast;
    // Taps while a reset runs are ignored; a lost answer reloads the bill and says so.
    output.resetSuccess = input.resetTrigger
                              .flatMapFirst([requests, reloadBill, toast](const rx::Unit&) {
                                  // No progress shown: the button stays as it is while the request runs.
                                  return requests->requestJSON(BVEndpoint::resetDemoAmount()).asObservable()
                                      .flatMap([reloadBill](const sys::JSON&) { return reloadBill(); })
                                      .catchError([reloadBill, toast](const rx::Error& e) {
                                          BVLostAnswer::reloadIfLost(e, toast, reloadBill);
                                          return rx::empty<rx::Unit>();
                                      });
                              })
                              .share();
    return output;
}
