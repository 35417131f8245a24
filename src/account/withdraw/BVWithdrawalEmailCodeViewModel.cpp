#include "account/withdraw/BVWithdrawalEmailCodeViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/records/BVUserModel.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "sys/JSON.h"

struct BVWithdrawalEmailCodeViewModel::Private {
    Services services;
    rx::BehaviorRelay<QString> email{QString()};
    rx::BehaviorRelay<bool> nextEnable{false};
    rx::PublishRelay<rx::Unit> countdown;
    rx::PublishRelay<BVCodeCredentials> credential;
    QString event;
    QString code;
    QString lastAutoCode;  // the last 6-character code sent by itself
    bool exchanging = false;
    rx::DisposeBag requests;
};

BVWithdrawalEmailCodeViewModel::BVWithdrawalEmailCodeViewModel() : BVWithdrawalEmailCodeViewModel(Services::live()) {}

BVWithdrawalEmailCodeViewModel::BVWithdrawalEmailCodeViewModel(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
}

BVWithdrawalEmailCodeViewModel::~BVWithdrawalEmailCodeViewModel() {
    d->requests = rx::DisposeBag();
    setDisposeBag(rx::DisposeBag());
}

BVWithdrawalEmailCodeViewModel::EmailOutput BVWithdrawalEmailCodeViewModel::transform(const EmailInput& input) {
    const std::shared_ptr<Private> p = d;
    const std::weak_ptr<Private> weak = p;
    rx::DisposeBag& bag = disposeBag();
    const ActivityIndicator* hud = &hudLoading;
    const auto ending = endEditing;

    bag.insert(p->services.user.subscribe([weak](const std::optional<BVUserModel>& user) {
        const auto p = weak.lock();
        if (p && user && !user->email.isEmpty()) p->email.accept(user->email);
    }));
    bag.insert(input.event.subscribe([weak](const QString& event) {
        if (const auto p = weak.lock()) p->event = event;
    }));

    const auto exchange = [weak, hud, ending] {
        const auto p = weak.lock();
        if (!p || p->exchanging || p->code.isEmpty()) return;
        if (ending) ending();
        p->exchanging = true;
        const BVAPI api = BVEndpoint::registerCredential(p->event, p->email.value(), QString(), p->code, QStringLiteral("email"));
        p->requests.insert(hud->track(p->services.requests->requestJSON(api).asObservable())
                               .subscribe(
                                   [weak](const sys::JSON& json) {
                                       const auto p = weak.lock();
                                       if (!p) return;
                                       p->exchanging = false;
                                       p->credential.accept(BVCodeCredentials(json));
                                   },
                                   [weak](const rx::Error&) {
                                       if (const auto p = weak.lock()) p->exchanging = false;
                                   }));
    };
    bag.insert(input.code.subscribe([weak, exchange](const QString& code) {
        const auto p = weak.lock();
        if (!p) return;
        p->code = code;
        p->nextEnable.accept(!code.isEmpty());
        if (code.size() == 6 && code != p->lastAutoCode && !p->exchanging) {
            p->lastAutoCode = code;
            exchange();
        }
    }));
    bag.insert(input.next.subscribe([exchange](const rx::Unit&) { exchange(); }));
    // One code request at a time: taps while one runs are dropped.
    const auto sendCode = [weak, hud](const rx::Unit&) -> rx::Observable<rx::Unit> {
        const auto p = weak.lock();
        if (!p) return rx::empty<rx::Unit>();
        return hud->track(p->services.requests->requestJSON(BVEndpoint::sendEms(p->email.value(), p->event)).asObservable())
            .mapToUnit()
            .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
    };
    bag.insert(input.sendCode.flatMapFirst(sendCode).subscribe([weak](const rx::Unit&) {
        if (const auto p = weak.lock()) p->countdown.accept(rx::Unit{});
    }));
    return {p->email.asDriver(), p->nextEnable.asDriver(), p->countdown.asDriver(), p->credential.asDriver()};
}
