/*
 * Turns the page's loads, taps and returned amounts into the streams its screen acts on. Inside
 * transform, three relays hold the verification state, the rule texts and the latest record, while
 * the balance stays with the transfer service. Long-lived subscriptions fill this state, and the
 * tap outputs read it at the moment of the tap, so a tap carries the values current then and not
 * those from when the page was bound.
 */
#include "account/invite/BVInviteRewardsViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/invite/BVCommissionTransferService.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVUserModel.h"
#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"

namespace {

// The page record and both articles.
struct RewardsAnswers {
    BVInviteRewardsModel model;
    BVTermsPreviewModel main;
    BVTermsPreviewModel more;
};

} // namespace

BVInviteRewardsViewModel::BVInviteRewardsViewModel(std::shared_ptr<BVRequestService> requests,
                                                   std::shared_ptr<BVCommissionTransferService> transfer)
    : m_requests(std::move(requests)), m_transfer(std::move(transfer)) {}

BVInviteRewardsViewModel::~BVInviteRewardsViewModel() = default;

void BVInviteRewardsViewModel::setUser(rx::Observable<std::optional<BVUserModel>> user) { m_user = std::move(user); }

void BVInviteRewardsViewModel::setRealNameSource(rx::Observable<QString> source) { m_realName = std::move(source); }

// The user and verification sources are read once here, so setUser and setRealNameSource must be
// called earlier; a source set afterwards is not picked up by this binding. The subscriptions go
// into the view model's own bag.
BVInviteRewardsViewModel::InviteRewardsOutput BVInviteRewardsViewModel::transform(const InviteRewardsInput& input) {
    rx::DisposeBag& bag = disposeBag();
    const rx::SchedulerPtr main = rx::SharingScheduler::current();
    const std::shared_ptr<BVCommissionTransferService> transfer = m_transfer;
    const std::shared_ptr<BVRequestService> requests = m_requests;

    // Starts as "", which is what a withdraw request carries until a state arrives. Without a user
    // the value is skipped, so the last known state stays.
    rx::BehaviorRelay<QString> realName{QString()};
    const rx::Observable<QString> realNames =
        m_realName ? *m_realName : m_user.compactMap([](const std::optional<BVUserModel>& user) {
            return user ? std::optional<QString>(user->isRealName) : std::nullopt;
        });
    bag.insert(realNames.subscribe([realName](const QString& value) { realName.accept(value); }));
    bag.insert(input.peopleCallbackMoney.subscribe([transfer](const QString& money) { transfer->setBalance(money); }));

    // The page record and both articles, all three or nothing.
    rx::BehaviorRelay<RulesTexts> rules{RulesTexts{}};
    // The latest record: a screen that subscribes after a quick answer still gets it.
    rx::BehaviorRelay<std::optional<BVInviteRewardsModel>> records{std::nullopt};
    auto load = [this, requests](const rx::Unit&) {
        // Errors are tracked before the catch further down swallows them, so a failed request is
        // still reported.
        const auto tracked = [this](const auto& request) { return loading.track(error.track(request.asObservable())); };
        // zip pairs the answers by position. The two articles share a type, so swapping their
        // requests or parameters would compile and exchange the texts.
        return rx::zip(tracked(requestRecord<BVInviteRewardsModel>(*requests, BVEndpoint::inviteReward())),
                       tracked(requestRecord<BVTermsPreviewModel>(*requests, BVEndpoint::termsPreview(QStringLiteral("36")))),
                       tracked(requestRecord<BVTermsPreviewModel>(*requests, BVEndpoint::termsPreview(QStringLiteral("41")))),
                       [](const BVInviteRewardsModel& model, const BVTermsPreviewModel& main, const BVTermsPreviewModel& more) {
                           return RewardsAnswers{model, main, more};
                       })
            .catchError([](const rx::Error&) { return rx::empty<RewardsAnswers>(); });
    };
    // startWith gives the first load without a trigger, and flatMapLatest drops a running load
    // when a new one starts. The catch sits inside load: a failure ends that load alone, and later
    // reloads still work.
    bag.insert(reloadTrigger.asObservable().startWith(rx::Unit()).flatMapLatest(load).subscribe(
        [rules, records, transfer](const RewardsAnswers& answers) {
            const BVInviteRewardsModel& model = answers.model;
            const BVTermsPreviewModel& main = answers.main;
            const BVTermsPreviewModel& more = answers.more;
            rules.accept({main.title, main.content, more.title, more.content});
            transfer->setBalance(model.recomMoney);
            // Sent last, so that whoever reacts to the record finds the rules and balance of the
            // same load in place.
            records.accept(model);
        }));

    rx::PublishSubject<QString> logIds;
    bag.insert(input.withDrawConfirm.subscribe([transfer, logIds](const QString& amount) {
        transfer->transfer(amount, [logIds](const QString& logId) { logIds.onNext(logId); });
    }));
    const rx::Observable<BVInviteRewardsModel> shared =
        records.asObservable().compactMap([](const std::optional<BVInviteRewardsModel>& model) { return model; }).observeOn(main);
    // Filled by position in the order of InviteRewardsOutput's fields. Several neighbours have the
    // same type, such as rankUser and advertUser, so the compiler would not notice a swap.
    return {
        shared,
        transfer->balance().observeOn(main),
        shared.map([](const BVInviteRewardsModel& model) { return model.rankUser; }),
        shared.map([](const BVInviteRewardsModel& model) { return model.user; }),
        input.rightTrigger.map([rules](const rx::Unit&) { return rules.value(); }),
        input.withdrawTrigger.map([transfer, realName](const rx::Unit&) { return WithdrawRequest{transfer->currentBalance(), realName.value()}; }),
        input.peopleTapSubject.map([transfer](const rx::Unit&) { return transfer->currentBalance(); }),
        input.detailTapSubject.map([transfer](const rx::Unit&) { return transfer->currentBalance(); }),
        logIds.asObservable().observeOn(main),
    };
}
