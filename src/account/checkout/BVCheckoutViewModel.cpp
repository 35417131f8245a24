#include "account/checkout/BVCheckoutViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/BVToastService.h"
#include "network/BVAPI.h"
#include "network/BVNetworkEndpoints.h"
#include "network/BVRequestService.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

BVCheckoutViewModel::Services BVCheckoutViewModel::Services::live() { return {BVRequestService::app(), BVToastService::app()}; }

struct BVCheckoutViewModel::Private {
    Kind kind = Kind::bank;
    Services services;
    rx::PublishRelay<BVBankCheckoutModel> bank;
    rx::PublishRelay<BVCryptoCheckoutModel> crypto;
    rx::BehaviorRelay<bool> enabled{false};
    rx::PublishRelay<rx::Unit> submitted;
    std::optional<QByteArray> image;
    bool submitting = false;
    rx::DisposeBag load;
    rx::DisposeBag submission;
};

BVCheckoutViewModel::BVCheckoutViewModel() : BVCheckoutViewModel(Kind::bank, Services::live()) {}

BVCheckoutViewModel::BVCheckoutViewModel(Kind kind, Services services) : d(std::make_shared<Private>()) {
    d->kind = kind;
    d->services = std::move(services);
}

BVCheckoutViewModel::~BVCheckoutViewModel() {
    d->load = rx::DisposeBag();
    d->submission = rx::DisposeBag();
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
    bag.insert(input.submitTap.subscribe([weak, orderId, hudIndicator](const rx::Unit&) {
        const auto p = weak.lock();
        if (!p || p->submitting || !p->image) return;
        p->submitting = true;
        p->submission = rx::DisposeBag();
        const auto end = [weak] {
            if (const auto p = weak.lock()) p->submitting = false;
        };
        p->submission.insert(
            hudIndicator->track(p->services.requests->requestJSON(BVEndpoint::uploadFile(*p->image)).asObservable())
                .subscribe(
                    [weak, orderId, end, hudIndicator](const sys::JSON& answer) {
                        const auto p = weak.lock();
                        if (!p) return;
                        const QString url = answer["url"].stringValue();
                        if (url.isEmpty()) {
                            end();
                            if (p->services.toast) p->services.toast->show(BVToastService::Message, sys::localized(QStringLiteral("解析错误")));
                            return;
                        }
                        p->submission.insert(hudIndicator->track(p->services.requests->requestJSON(BVEndpoint::checkoutVoucher(orderId, url)).asObservable())
                                                 .subscribe(
                                                     [weak, end](const sys::JSON&) {
                                                         end();
                                                         const auto p = weak.lock();
                                                         if (!p) return;
                                                         if (p->services.toast)
                                                             p->services.toast->show(BVToastService::Message, sys::localized(QStringLiteral("提交成功")));
                                                         p->submitted.accept(rx::Unit{});
                                                     },
                                                     [end](const rx::Error&) { end(); }));
                    },
                    [end](const rx::Error&) { end(); }));
    }));
    return {p->bank.asDriver(), p->crypto.asDriver(), p->enabled.asDriver(), p->submitted.asDriver()};
}
