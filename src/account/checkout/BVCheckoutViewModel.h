#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "account/checkout/BVCheckoutOutput.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class BVRequestService;
class BVToastService;

// The view model of both checkouts: loads the order (bank payee or crypto address) under the inline
// loading cover and the error view, and sends the voucher photo: the upload, then its address with
// the order. One submission at a time: taps while one runs are ignored. An upload answer without an
// address ends the submission with "解析错误" and registers nothing. Once the voucher is registered,
// "submitted" fires at once and "提交成功" shows 0.1 s later, over whatever the screen made way for.
class BVCheckoutViewModel : public BVBaseViewModel {
public:
    using Kind = BVCheckoutKind;
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        rx::SchedulerPtr mainScheduler;  // the success toast's delay; the main scheduler when unset
        static Services live();
    };
    struct CheckoutInput {
        QString orderId;
        rx::Observable<rx::Unit> getData;
        rx::Observable<std::optional<QByteArray>> voucherImage;  // the chosen photo as JPEG, none when cleared
        rx::Observable<rx::Unit> submitTap;
    };
    using CheckoutOutput = BVCheckoutOutput;

    BVCheckoutViewModel();  // a bank checkout with the app's services
    BVCheckoutViewModel(Kind kind, Services services);
    ~BVCheckoutViewModel() override;

    CheckoutOutput transform(const CheckoutInput& input);

private:
    struct Private;
    Private* d_func() const;
};
