/*
 * Picks the account to verify once per transform call and gives the same pair to the display and
 * to each tap on next.
 */
#include "account/register/BVForgotPasswordViewModel.h"

#include "rx/Rx.h"

BVForgotPasswordViewModel::BVForgotPasswordViewModel(rx::BehaviorRelay<std::optional<BVUserModel>> user) : m_user(std::move(user)) {}

BVForgotPasswordViewModel::ForgotPasswordOutput BVForgotPasswordViewModel::transform(const ForgotPasswordInput& input) {
    std::pair<BVLoginType, QString> chosen{BVLoginType::mobile, QString()};
    if (input.loginType) {
        // A given type wins over the signed-in user, whatever the account text.
        chosen = {*input.loginType, input.account};
    } else if (const auto user = m_user.value()) {
        // A user with both an e-mail and a phone is verified by e-mail; the phone serves only when
        // the e-mail is empty.
        chosen = user->email.isEmpty() ? std::pair{BVLoginType::mobile, user->mobile} : std::pair{BVLoginType::email, user->email};
    }
    ForgotPasswordOutput out;
    out.showInfo = rx::just(chosen);
    out.pushToNext = input.nextTrigger.map([chosen](const rx::Unit&) { return chosen; });
    return out;
}
