#include "account/checkout/BVCheckoutViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "network/BVAPI.h"
#include "network/BVNetworkEndpoints.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"

BVCheckoutViewModel::Services BVCheckoutViewModel::Services::live() { return {BVRequestService::app(), BVToastService::app(), {}}; }

namespace {
constexpr std::chrono::milliseconds kSubmittedToastDelay{100};
} // namespace

struct BVCheckoutViewModel::Private : BVBaseViewModel::Private {
    Kind kind = Kind::bank;
    Services services;
    rx::PublishRelay<BVBankCheckoutModel> bank;
    rx::PublishRelay<BVCryptoCheckoutModel> crypto;
    rx::BehaviorRelay<bool> enabled{false};
    rx::PublishRelay<rx::Unit> submitted;
};

BVCheckoutViewModel::BVCheckoutViewModel() : BVCheckoutViewModel(Kind::bank, Services::live()) {}

BVCheckoutViewModel::BVCheckoutViewModel(Kind kind, Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    d_func()->kind = kind;
    d_func()->services = std::move(services);
}

BVCheckoutViewModel::~BVCheckoutViewModel() { setDisposeBag(rx::DisposeBag()); }

BVCheckoutViewModel::Private* BVCheckoutViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVCheckoutViewModel::CheckoutOutput BVCheckoutViewModel::transform(const CheckoutInput& input) {
    auto* d = d_func();
    rx::DisposeBag& bag = disposeBag();
    const Services services = d->services;
    const Kind kind = d->kind;
    const QString orderId = input.orderId;
    const ActivityIndicator* hudIndicator = &hudLoading;

    // The order: a newer load abandons the running one; a failure shows on the error view only.
    const auto orders = [this, &input, services]<class Record>(const BVAPI& api) {
        return rx::merge(input.getData, reloadTrigger.asObservable()).flatMapLatest([this, services, api](const rx::Unit&) {
            return loading.track(trackError(requestRecord<Record>(*services.requests, api).asObservable(), error)).catchError([](const rx::Error&) {
                return rx::empty<Record>();
            });
        });
    };
    if (kind == Kind::bank) bag.insert(orders.template operator()<BVBankCheckoutModel>(BVEndpoint::bankCheckout(orderId)).bind(d->bank));
    else bag.insert(orders.template operator()<BVCryptoCheckoutModel>(BVEndpoint::usdtCheckout(orderId)).bind(d->crypto));

    // The photo chosen last (none yet: nothing to send); the button reacts while there is one.
    const auto image = input.voucherImage.shareReplay(1);
    bag.insert(image.map([](const std::optional<QByteArray>& photo) { return photo.has_value(); }).bind(d->enabled));
    // One submission at a time: the upload, then its address with the order; taps meanwhile are dropped.
    const auto submit = [services, orderId, hudIndicator](const std::optional<QByteArray>& photo) -> rx::Observable<rx::Unit> {
        if (!photo) return rx::empty<rx::Unit>();
        return hudIndicator->track(requestRecord<BVAuthenModel>(*services.requests, BVEndpoint::uploadFile(*photo)).asObservable())
            .flatMap([services, orderId, hudIndicator](const BVAuthenModel& answer) -> rx::Observable<rx::Unit> {
                const QString url = answer.url;
                if (url.isEmpty()) {
                    if (services.toast) services.toast->show(BVToastService::Message, sys::localized(QStringLiteral("解析错误")));
                    return rx::empty<rx::Unit>();
                }
                return hudIndicator->track(services.requests->requestJSON(BVEndpoint::checkoutVoucher(orderId, url)).asObservable()).mapToUnit();
            })
            .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
    };
    const auto registered = input.submitTap.withLatestFrom(image).flatMapFirst(submit).share();
    // The toast outlives the screen, which leaves as "submitted" arrives.
    bag.insert(registered.subscribe([services](const rx::Unit&) {
        const rx::SchedulerPtr scheduler = services.mainScheduler ? services.mainScheduler : rx::SharingScheduler::current();
        const std::shared_ptr<BVToastService> toast = services.toast;
        if (toast) (void)scheduler->scheduleAfter(kSubmittedToastDelay, [toast] { toast->show(BVToastService::Message, sys::localized(QStringLiteral("提交成功"))); });
    }));
    bag.insert(registered.bind(d->submitted));
    return {d->bank.asDriver(), d->crypto.asDriver(), d->enabled.asDriver(), d->submitted.asDriver()};
}
