/*
 * Turns taps on the adjust button into one of two outputs, depending on the account in use. The
 * stores are read at the tap, not when `transform` is called, so a change of account or user in
 * between counts.
 */
#include "positions/sheets/BVMarginLevelViewModel.h"

#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "rx/Rx.h"

#include <optional>
#include <utility>

BVMarginLevelViewModel::Services BVMarginLevelViewModel::Services::live() { return {&BVSessionStore::shared(), &BVAccountStore::shared()}; }

BVMarginLevelViewModel::BVMarginLevelViewModel(Services services) : m_session(services.session), m_account(services.account) {}

BVMarginLevelViewModel::LevelOutput BVMarginLevelViewModel::transform(const LevelInput& input) {
    BVSessionStore* session = m_session;
    BVAccountStore* account = m_account;
    // `share` lets both outputs use one reading of the stores, so they judge a tap by the same
    // values.
    auto decisions = input.pushTrigger
                         .map([session, account](const rx::Unit&) {
                             const std::optional<BVUserModel> user = session->userModel().value();
                             return std::pair<QString, QString>(account->demoAccount().value(), user ? user->isRealName : QString());
                         })
                         .share();
    LevelOutput output;
    // The two filters are exact opposites: a tap passes one of them, and whatever is not "1"
    // counts as a real account.
    output.pushAdjust = decisions.filter([](const std::pair<QString, QString>& d) { return d.first == QLatin1String("1"); }).mapToUnit();
    output.pushDeposit = decisions.filter([](const std::pair<QString, QString>& d) { return d.first != QLatin1String("1"); })
                             .map([](const std::pair<QString, QString>& d) { return d.second; });
    return output;
}
