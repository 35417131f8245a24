#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/account/BVDepositModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class BVOutsideServices;
class BVRequestService;
class BVToastService;
struct BVBillInfo;
struct BVIpInfoModel;

// Where a deposit continues in the app: the order, and the kind and name of the method it was
// sent with.
struct BVDepositCheckoutOrder {
    QString orderId;
    QString tag;
    QString name;
    friend bool operator==(const BVDepositCheckoutOrder&, const BVDepositCheckoutOrder&) = default;
};

// The deposit page: loads presets, methods and vouchers together, follows the chosen method, the
// amount and the voucher, and sends one deposit per confirmation. While a deposit or its payment
// page lookup runs, further taps are ignored; a deposit is never sent again on its own. Its
// answer leads to the app's checkout for the method it was sent with ("usdt", "bank_alipay") or
// to the payment page of any other method; an answer that never came opens nothing and says
// so. The deposit is reported to app events once the server has accepted it.
class BVDepositViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        BVOutsideServices* outside = nullptr;
        rx::Observable<std::optional<BVIpInfoModel>> ipInfo;
        std::function<std::optional<BVBillInfo>()> bill;
        std::function<void(bool isFirst, double amount)> trackDeposit;
        static Services live();
    };
    using WayIndex = std::array<int, 3>;  // row, method within its group, bank
    struct DepositInput {
        rx::Observable<rx::Unit> switchWayTrigger;
        rx::Observable<rx::Unit> payTrigger;
        rx::Observable<QString> depositAmountValue;
        rx::Observable<std::optional<BVDepositCouponsItemModel>> depositCouponModel;
        rx::Observable<WayIndex> selectWayIndex;
        rx::Observable<QList<BVDepositCouponsItemModel>> couponsUpdate;
    };
    struct DepositOutput {
        rx::Driver<BVDepositModel> moneyModel;
        rx::Driver<BVDepositWayModel> wayModel;
        rx::Driver<QList<BVDepositCouponsItemModel>> couponsModel;
        rx::Driver<QList<BVDepositWayListItem>> pushSelectWay;
        rx::Driver<bool> payButtonEnable;
        rx::Driver<std::pair<QString, bool>> lastArrivalValue;  // amount, voucher applies
        rx::Driver<BVDepositCheckoutOrder> orderSubmitSucceed;
        rx::Driver<BVThirdPayResultModel> orderSubmitWithThird;
    };

    BVDepositViewModel();
    explicit BVDepositViewModel(Services services);
    ~BVDepositViewModel() override;

    DepositOutput transform(const DepositInput& input);

    // The text shown when a deposit's answer was lost.
    static QString unconfirmedText();

private:
    struct Private;
    Private* d_func() const;
};
