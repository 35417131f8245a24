#include "account/withdraw/BVWithdrawalEmailCodeViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

struct BVWithdrawalEmailCodeViewModel::Private : BVBaseViewModel::Private {
    Services services;
};

BVWithdrawalEmailCodeViewModel::Services BVWithdrawalEmailCodeViewModel::Services::live() {
    return {BVRequestService::app(), BVSessionStore::shared().userModel().asObservable()};
}

BVWithdrawalEmailCodeViewModel::Private* BVWithdrawalEmailCodeViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVWithdrawalEmailCodeViewModel::BVWithdrawalEmailCodeViewModel() : BVWithdrawalEmailCodeViewModel(Services::live()) {}

BVWithdrawalEmailCodeViewModel::BVWithdrawalEmailCodeViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->services = std::move(services);
}

BVWithdrawalEmailCodeViewModel::~BVWithdrawalEmailCodeViewModel() { setDisposeBag(rx::DisposeBag()); }

BVWithdrawalEmailCodeViewModel::EmailOutput BVWithdrawalEmailCodeViewModel::transform(const EmailInput& input) {
    auto* d = d_func();
    const Services s = d->services;
    const ActivityIndicator* hud = &hudLoading;
    const auto ending = endEditing;

    // The user's address once it has one, and the event, as a request reads them.
    const auto email = s.user.compactMap([](const std::optional<BVUserModel>& user) {
                                 return user && !user->email.isEmpty() ? std::optional(user->email) : std::nullopt;
                             })
                           .startWith(QString())
                           .shareReplay(1);
    const auto sentWith = rx::combineLatest(email, input.event.startWith(QString()), [](const QString& address, const QString& event) {
                              return std::pair{address, event};
                          }).shareReplay(1);
    // The code as last typed; a tap before any code checks nothing.
    const auto code = input.code.shareReplay(1);

    // A submit tap, or a code that has just become 6 characters long (once per distinct code),
    // checks the code; a newer check replaces one still under way.
    const auto checked = rx::merge(code.filter([](const QString& text) { return text.size() == 6; }).distinctUntilChanged(),
                                   input.next.withLatestFrom(code))
                             .withLatestFrom(sentWith, [](const QString& text, const auto& with) { return std::tuple{text, with.first, with.second}; })
                             .flatMapLatest([s, hud, ending](const std::tuple<QString, QString, QString>& ask) -> rx::Observable<BVCodeCredentials> {
                                 const auto& [text, address, event] = ask;
                                 if (text.isEmpty()) return rx::empty<BVCodeCredentials>();
                                 if (ending) ending();
                                 const BVAPI api = BVEndpoint::registerCredential(event, address, QString(), text, QStringLiteral("email"));
                                 return hud->track(requestRecord<BVCodeCredentials>(*s.requests, api).asObservable())
                                     .catchError([](const rx::Error&) { return rx::empty<BVCodeCredentials>(); });
                             })
                             .share();
    // One code request at a time: taps while one runs are dropped.
    const auto sent = input.sendCode.withLatestFrom(sentWith)
                          .flatMapFirst([s, hud](const std::pair<QString, QString>& with) {
                              return hud->track(s.requests->requestJSON(BVEndpoint::sendEms(with.first, with.second)).asObservable())
                                  .mapToUnit()
                                  .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
                          })
                          .share();
    const auto nextEnable = code.map([](const QString& text) { return !text.isEmpty(); }).startWith(false).shareReplay(1);
    rx::keepRunning(disposeBag(), code, sentWith, nextEnable, checked, sent);
    // An address only once there is one: without it the screen's line stays empty.
    return {email.filter([](const QString& address) { return !address.isEmpty(); }).asDriverOnErrorComplete(), nextEnable.asDriver(false),
            sent.asDriverOnErrorComplete(), checked.asDriverOnErrorComplete()};
}
