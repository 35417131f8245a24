#include "account/invite/BVMembersListViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/invite/BVCommissionTransferService.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/TextHelpers.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"


QString BVMembersListModel::maskedName() const {
    return nickname.contains(QLatin1Char('@')) ? maskedEmail(nickname) : maskedPhoneNumber(nickname);
}

BVMembersListViewModel::BVMembersListViewModel(std::shared_ptr<BVRequestService> requests, std::shared_ptr<BVCommissionTransferService> transfer)
    : BVCommissionBalanceViewModel(std::move(transfer)), m_requests(std::move(requests)) {}

BVMembersListViewModel::~BVMembersListViewModel() = default;

QString BVMembersListViewModel::levelTitle(int level, int count) {
    static const char* const names[] = {"一级会员", "二级会员", "三级会员"};
    return sys::localized(QString::fromUtf8(names[std::clamp(level, 1, 3) - 1])) + QStringLiteral("\n\n") + QString::number(count) +
           sys::localized(QStringLiteral("人"));
}

BVMembersListViewModel::MembersListOutput BVMembersListViewModel::transform(const MembersListInput& input) {
    rx::DisposeBag& bag = disposeBag();
    const rx::SchedulerPtr main = rx::SharingScheduler::current();
    const BVCommissionBalanceOutput balance = balanceOutput(input.recomMoney, input.withdrawTrigger, input.withDrawConfirm);

    std::vector<rx::Observable<QList<BVMembersListModel>>> levels;
    for (int level = 1; level <= 3; ++level)
        levels.push_back(loading.track(error.track(requestRecords<BVMembersListModel>(*m_requests, BVEndpoint::inviteMembers(level)).asObservable())));
    rx::BehaviorRelay<QList<QList<BVMembersListModel>>> lists{QList<QList<BVMembersListModel>>{{}}};
    rx::BehaviorRelay<QStringList> titles{QStringList()};
    bag.insert(rx::zip(levels)
                   .catchError([](const rx::Error&) { return rx::empty<std::vector<QList<BVMembersListModel>>>(); })
                   .subscribe([lists, titles](const std::vector<QList<BVMembersListModel>>& answers) {
                       QList<QList<BVMembersListModel>> all;
                       QStringList names;
                       for (size_t i = 0; i < answers.size(); ++i) {
                           const QList<BVMembersListModel>& members = answers[i];
                           names.append(levelTitle(int(i) + 1, int(members.size())));
                           all.append(members);
                       }
                       lists.accept(all);
                       titles.accept(names);
                   }));
    return {balance, titles.asObservable().observeOn(main), lists.asObservable().observeOn(main)};
}
