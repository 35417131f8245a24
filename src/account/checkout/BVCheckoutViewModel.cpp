#include "account/checkout/BVCheckoutViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "network/BVAPI.h"
#include "network/BVNetworkEndpoints.h"
#include "network/BVRequestService.h"
#include "rx/SharingScheduler.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

BVCheckoutViewModel::Services BVCheckoutViewModel::Services::live() { return {BVRequestService::app(), BVToastService::app(), {}}; }

namespace {
constexpr std::chrono::milliseconds kSubmittedToastDelay{100};
} // namespace

struct BVCheckoutViewModel::Private {
    Kind kind = Kind::bank;
    Services services;
    rx::PublishRelay<BVBankCheckoutModel> bank;
    rx::PublishRelay<BVCryptoCheckoutModel> crypto;
    rx::BehaviorRelay<bool> enabled{false};
    rx::PublishRelay<rx::Unit> submitted;
    std::optional<QByteArray> image;
    rx::DisposeBag load;
};

BVCheckoutViewModel::BVCheckoutViewModel() : BVCheckoutViewModel(Kind::bank, Services::live()) {}

BVCheckoutViewModel::BVCheckoutViewModel(Kind kind, Services services) : d(std::make_shared<Private>()) {
    d->kind = kind;
    d->services = std::move(services);
}

BVCheckoutViewModel::~BVCheckoutViewModel() {
    d->load = rx::DisposeBag();
    setDisposeBag(rx::DisposeBag());
}

BVCheckoutViewModel::CheckoutOutput BVCheckoutViewModel::transform(const CheckoutInput& input) {
    const std::shared_ptr<Private> p = d;
    const std::weak_ptr<Private> weak = p;
    rx::DisposeBag& bag = disposeBag();
    const QString orderId = input.orderId;
    const ActivityIndicator* loadingIndicator = &loading;
    const ActivityIndicator* hudIndicator = &hudLoading;
    const ErrorTracker* errors = &error;

    const auto startLoad = [weak, orderId, loadingIndicator, errors](const rx::Unit&) {
        const auto p = weak.lock();
        if (!p) return;
        p->load = rx::DisposeBag();
        const BVAPI api = p->kind == Kind::bank ? BVEndpoint::bankCheckout(orderId) : BVEndpoint::usdtCheckout(orderId);
        p->load.insert(loadingIndicator->track(trackError(p->services.requests->requestJSON(api).asObservable(), *errors))
                           .subscribe(
                               [weak](const sys::JSON& json) {
                                   const auto p = weak.lock();
                                   if (!p) return;
                                   if (p->kind == Kind::bank) p->bank.accept(BVBankCheckoutModel(json));
                                   else p->crypto.accept(BVCryptoCheckoutModel(json));
                               },
                               [](const rx::Error&) {}));
    };
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable()).subscribe(startLoad));
    bag.insert(input.voucherImage.subscribe([p](const std::optional<QByteArray>& image) {
        p->image = image;
        p->enabled.accept(image.has_value());
    }));
    // One submission at a time: the upload, then its address with the order; taps meanwhile are dropped.
    const auto submit = [weak, orderId, hudIndicator](const rx::Unit&) -> rx::Observable<rx::Unit> {
        const auto p = weak.lock();
        if (!p || !p->image) return rx::empty<rx::Unit>();
        const Services services = p->services;
        return hudIndicator->track(services.requests->requestJSON(BVEndpoint::uploadFile(*p->image)).asObservable())
            .flatMap([services, orderId, hudIndicator](const sys::JSON& answer) -> rx::Observable<rx::Unit> {
                const QString url = answer["url"].stringValue();
                if (url.isEmpty()) {
                    if (services.toast) services.toast->show(BVToastService::Message, sys::localized(QStringLiteral("解析错误")));
                    return rx::empty<rx::Unit>();
                }
                return hudIndicator->track(services.requests->requestJSON(BVEndpoint::checkoutVoucher(orderId, url)).asObservable()).mapToUnit();
            })
            .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
    };
    bag.insert(input.submitTap.flatMapFirst(submit).subscribe([weak](const rx::Unit&) {
        const auto p = weak.lock();
        if (!p) return;
        // The toast outlives the screen, which leaves as "submitted" arrives.
        const std::shared_ptr<BVToastService> toast = p->services.toast;
        const rx::SchedulerPtr scheduler = p->services.mainScheduler ? p->services.mainScheduler : rx::SharingScheduler::current();
        if (toast) (void)scheduler->scheduleAfter(kSubmittedToastDelay, [toast] { toast->show(BVToastService::Message, sys::localized(QStringLiteral("提交成功"))); });
        p->submitted.accept(rx::Unit{});
    }));
    return {p->bank.asDriver(), p->crypto.asDriver(), p->enabled.asDriver(), p->submitted.asDriver()};
}
