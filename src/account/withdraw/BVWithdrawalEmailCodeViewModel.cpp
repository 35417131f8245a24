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
    QString lastAutoCode;  // the last 6-character code seen
    rx::PublishSubject<rx::Unit> check;
};

BVWithdrawalEmailCodeViewModel::BVWithdrawalEmailCodeViewModel() : BVWithdrawalEmailCodeViewModel(Services::live()) {}

BVWithdrawalEmailCodeViewModel::BVWithdrawalEmailCodeViewModel(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
}

BVWithdrawalEmailCodeViewModel::~BVWithdrawalEmailCodeViewModel() { setDisposeBag(rx::DisposeBag()); }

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

    // A submit tap, or a code that has just become 6 characters long (once per distinct code),
    // checks the code; a newer check replaces one still under way.
    bag.insert(input.code.subscribe([weak](const QString& code) {
        const auto p = weak.lock();
        if (!p) return;
        p->code = code;
        p->nextEnable.accept(!code.isEmpty());
        if (code.size() == 6 && code != p->lastAutoCode) {
            p->lastAutoCode = code;
            p->check.onNext(rx::Unit{});
        }
    }));
    bag.insert(input.next.subscribe([weak](const rx::Unit&) {
        if (const auto p = weak.lock()) p->check.onNext(rx::Unit{});
    }));
    const auto exchange = [weak, hud, ending](const rx::Unit&) -> rx::Observable<BVCodeCredentials> {
        const auto p = weak.lock();
        if (!p || p->code.isEmpty()) return rx::empty<BVCodeCredentials>();
        if (ending) ending();
        const BVAPI api = BVEndpoint::registerCredential(p->event, p->email.value(), QString(), p->code, QStringLiteral("email"));
        return hud->track(p->services.requests->requestJSON(api).asObservable())
            .map([](const sys::JSON& json) { return BVCodeCredentials(json); })
            .catchError([](const rx::Error&) { return rx::empty<BVCodeCredentials>(); });
    };
    bag.insert(p->check.asObservable().flatMapLatest(exchange).subscribe([weak](const BVCodeCredentials& credential) {
        if (const auto p = weak.lock()) p->credential.accept(credential);
    }));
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
    // An address only once there is one: without it the screen's line stays empty.
    const auto email = p->email.asObservable().filter([](const QString& address) { return !address.isEmpty(); });
    return {email.asDriverOnErrorComplete(), p->nextEnable.asDriver(), p->countdown.asDriver(), p->credential.asDriver()};
}
