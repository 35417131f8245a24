// Sign-in, registration, password recovery and the verification codes they send.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

// Tokens of the local sign-in services: "test-<provider>-<subject>".
const QString kSocialPrefix = QStringLiteral("test-");

// Both outcomes of a sign-in share this shape: a finished one has a token and empty credentials,
// one awaiting its second step has credentials and an empty token. Expiry and the new-user flag
// travel as strings.
QJsonObject loginAnswer(const QString& token, const QString& credentials, qint64 expiry, const QString& channel,
                        const QString& account, bool newUser) {
    return {{QStringLiteral("token"), token},
            {QStringLiteral("credentials"), credentials},
            {QStringLiteral("expiretime"), QString::number(expiry)},
            {QStringLiteral("two_step_verify"), channel},
            {QStringLiteral("account"), account},
            {QStringLiteral("is_new_user"), newUser ? QStringLiteral("1") : QStringLiteral("0")}};
}

// Signs the user in on the device: a new session, noted so that the user's other devices hear of it.
QJsonObject signedIn(SimCall& call, const QString& userId, bool newUser) {
    // The session must exist first, because its token is what ties the device to it on the next
    // line.
    const QString token = call.state.startSession(userId);
    call.state.signedInOn(token, call.text(QStringLiteral("device_uuid")));
    const QJsonObject user = call.state.userRecord(userId);
    // The e-mail address is the preferred account name; the mobile number stands in only when no
    // address is set.
    QString account = user.value(QStringLiteral("email")).toString();
    if (account.isEmpty()) account = user.value(QStringLiteral("mobile")).toString();
    // The session's stated expiry is 30 days ahead on the login book's clock, 30 * 86400 = 2592000
    // seconds. Empty credentials and channel tell the app that no second step is due.
    return loginAnswer(token, {}, call.state.loginBook().now() + 30 * 86400, {}, account, newUser);
}

// A user with a second step gets a credential of the scene "login" and no token.
QJsonObject secondStep(SimCall& call, const QString& userId) {
    const QJsonObject user = call.state.userRecord(userId);
    // Any value other than "mobile" is treated as e-mail. The channel name doubles as the key of
    // the contact in the user record.
    const QString channel = user.value(QStringLiteral("two_step_verify")).toString() == QLatin1String("mobile")
                                ? QStringLiteral("mobile") : QStringLiteral("email");
    const QString account = user.value(channel).toString();
    // The credential carries the account and channel, which app.user/credentials_login reads back
    // to find the user. No code is requested here; the app asks for one through the send routes
    // with the event "login".
    const auto [credential, expiry] = call.state.loginBook().issueCredential(QStringLiteral("login"), account, channel);
    return loginAnswer({}, credential, expiry, channel, account, false);
}

// An empty or missing value means that the password or outside account alone is enough.
bool needsSecondStep(const SimState& state, const QString& userId) {
    return !state.userRecord(userId).value(QStringLiteral("two_step_verify")).toString().isEmpty();
}

// Security centre: the events of a signed-in user. A binding's code goes to the new contact, which
// no other account may hold; the code that turns two-step verification off goes to the contact
// already bound, whatever the request names.
const QStringList kBindEvents = {QStringLiteral("bind_mobile"), QStringLiteral("changemobile"), QStringLiteral("bind_email"),
                                 QStringLiteral("changeemail")};
// Serves both as the event a code is sent for and as the scene of the credential, so the code
// check in channelCodeCredential uses the same text as the sending.
const QString kCloseTwoStep = QStringLiteral("close_two_step_verify");

// Returns a reply only to refuse. An empty result means either that the event is not a security
// one or that sending may go on, so the caller must test the event itself. `account` is also an
// output: the two-step event overwrites it.
std::optional<SimReply> securityCodeTarget(SimCall& call, const QString& channel, const QString& event, QString& account) {
    if (!kBindEvents.contains(event) && event != kCloseTwoStep) return std::nullopt;
    // The send routes are open to signed-out callers, so the sign-in is tested here, before the
    // user id is dereferenced.
    if (!call.userId) return SimReply::fail(401, QStringLiteral("Please log in again"));
    if (event == kCloseTwoStep) {
        account = call.state.userRecord(*call.userId).value(channel).toString();
        if (account.isEmpty()) return SimReply::fail(400, QStringLiteral("Nothing is bound to send the code to"));
        return std::nullopt;
    }
    // The event must match the route it came through: "bind_email" sent to app.sms/send is
    // refused, as is "changemobile" sent to app.ems/send.
    const bool mobileEvent = event.contains(QLatin1String("mobile"));
    if (mobileEvent != (channel == QLatin1String("mobile"))) return SimReply::fail(400, QStringLiteral("Unknown event"));
    // The lookup takes the e-mail first and the mobile second, with the unused one left empty. A
    // contact already held by the same user is let through.
    const auto holder = mobileEvent ? call.state.userIdForAccount({}, account) : call.state.userIdForAccount(account, {});
    if (holder && *holder != *call.userId) return SimReply::fail(400, QStringLiteral("This account is already registered"));
    return std::nullopt;
}

// The channel name, "mobile" or "email", is also the request field that holds the account. All the
// refusals come before the book is asked for a code, so a refused request does not reach its
// sending limits.
SimReply sendCode(SimCall& call, const QString& channel) {
    QString account = call.text(channel);
    const QString event = call.text(QStringLiteral("event"));
    // Tested before the target may be replaced, so even a request to turn two-step verification
    // off must name a non-empty account.
    if (account.isEmpty()) return SimReply::fail(400, QStringLiteral("Please enter the account"));
    // Has to run before the lookup below, since it may swap `account` for the bound contact.
    if (auto refused = securityCodeTarget(call, channel, event, account)) return *refused;
    const bool security = kBindEvents.contains(event) || event == kCloseTwoStep;
    const bool known = channel == QLatin1String("email") ? call.state.userIdForAccount(account, {}).has_value()
                                                         : call.state.userIdForAccount({}, account).has_value();
    // Registration needs an account nobody holds; sign-in and recovery need one that exists.
    // Binding events skip both tests because securityCodeTarget has already looked for another
    // holder.
    if (event == QLatin1String("register") && known) return SimReply::fail(400, QStringLiteral("This account is already registered"));
    if ((event == QLatin1String("login") || event == QLatin1String("resetpwd")) && !known)
        return SimReply::fail(400, QStringLiteral("This account is not registered"));
    // Withdrawal accounts: a code to add or change one goes only to the signed-in user's own e-mail.
    const bool walletEvent = event == QLatin1String("add_wallet") || event == QLatin1String("edit_wallet");
    if (walletEvent
        && (channel != QLatin1String("email") || !call.userId
            || call.state.userRecord(*call.userId).value(QStringLiteral("email")).toString().compare(account, Qt::CaseInsensitive) != 0))
        return SimReply::fail(400, QStringLiteral("The code can only go to your own e-mail address"));
    // Closes the list of events: whatever belongs to none of the groups above is refused here and
    // never becomes a code's event.
    if (!security && !walletEvent && event != QLatin1String("register") && event != QLatin1String("login") && event != QLatin1String("resetpwd"))
        return SimReply::fail(400, QStringLiteral("Unknown event"));
    switch (call.state.loginBook().sendCode(channel, account, event)) {
    case SimLoginBook::SendResult::tooSoon: return SimReply::fail(429, QStringLiteral("Please wait a minute before asking again"));
    case SimLoginBook::SendResult::tooMany: return SimReply::fail(429, QStringLiteral("Too many codes; please try again later"));
    case SimLoginBook::SendResult::sent: break;
    }
    return SimReply::ok(QJsonValue::Null, QStringLiteral("Sent"));
}

// Call this only with a failed check: any value other than `missing`, even `ok`, is answered as an
// incorrect code.
SimReply codeRefused(SimLoginBook::CodeCheck check) {
    return SimReply::fail(400, check == SimLoginBook::CodeCheck::missing ? QStringLiteral("Please request a new code")
                                                                        : QStringLiteral("Incorrect verification code"));
}

// The four outside-account sign-ins: the test token's subject names the person; a subject that
// starts with "2fa" has a second step by e-mail.
SimReply socialSignIn(SimCall& call, const QString& provider, const QString& tokenKey) {
    QString token = call.text(tokenKey);
    // The "jwt" form carries the nonce after the last dot. With nonce "n1", "test-facebook-u1.n1"
    // is cut to "test-facebook-u1" and then read like an access token.
    if (provider == QLatin1String("facebook") && tokenKey == QLatin1String("jwt")) {
        const qsizetype dot = token.lastIndexOf(QLatin1Char('.'));
        // The missing dot is tested first, so the comparison always has a real suffix. Searching
        // from the end lets the subject itself contain dots.
        if (dot < 0 || token.mid(dot + 1) != call.text(QStringLiteral("nonce")))
            return SimReply::fail(400, QStringLiteral("The sign-in could not be verified"));
        token.truncate(dot);
    }
    // The provider is part of the prefix, so a token made for one provider is refused on another's
    // route. "test-google-u1" gives the subject "u1".
    const QString prefix = kSocialPrefix + provider + QLatin1Char('-');
    const QString subject = token.startsWith(prefix) ? token.mid(prefix.size()) : QString();
    // An empty subject covers both a wrong prefix and a token with nothing after the prefix.
    if (subject.isEmpty()) return SimReply::fail(400, QStringLiteral("The sign-in could not be verified"));
    const QString email = subject + QLatin1Char('@') + provider + QStringLiteral(".test");
    auto userId = call.state.userIdForAccount(email, {});
    // Noted before userId is filled in; afterwards a new user could not be told from a returning
    // one.
    const bool created = !userId;
    if (created) {
        userId = call.state.createUser(email, {}, QString());
        if (subject.startsWith(QLatin1String("2fa"))) {
            // The seed template has no second step; this person asks for one by e-mail.
            call.state.setTwoStep(*userId, QStringLiteral("email"));
        }
    }
    // Reads the record again, so a second step set just above already applies to the person's
    // first sign-in.
    if (needsSecondStep(call.state, *userId)) return SimReply::ok(secondStep(call, *userId));
    return SimReply::ok(signedIn(call, *userId, created));
}

// `account` is what the credential will stand for: the user's id when a signed-in user asks, the
// e-mail or mobile when a code proved an account.
SimReply credentialReply(SimCall& call, const QString& scene, const QString& account, const QString& method) {
    const auto [credential, expiry] = call.state.loginBook().issueCredential(scene, account, method);
    return SimReply::ok(QJsonObject{{QStringLiteral("credentials"), credential}, {QStringLiteral("expiretime"), QString::number(expiry)}});
}

// The signed-in user's password for a change of password or contact; the fifth wrong password in
// 15 minutes locks the check. The credential names the user.
SimReply passwordCredential(SimCall& call, const QString& scene) {
    static const QStringList scenes = {QStringLiteral("edit_pwd"), QStringLiteral("bind_mobile"), QStringLiteral("bind_email")};
    if (!call.userId) return SimReply::fail(401, QStringLiteral("Please log in again"));
    if (!scenes.contains(scene)) return SimReply::fail(400, QStringLiteral("Unknown scene"));
    SimLoginBook& book = call.state.loginBook();
    // The "user:" prefix keeps these failures apart from those of app.user/two_step_login, which
    // are counted under the bare account name.
    const QString lockKey = QStringLiteral("user:") + *call.userId;
    // Comes before the password comparison, so while the lock holds even the right password is
    // refused.
    if (book.passwordLocked(lockKey))
        return SimReply::fail(429, QStringLiteral("Too many wrong passwords; please try again in 15 minutes"));
    // A user marked "empty_password" has no password to confirm. The comparison is then skipped,
    // and the attempt is refused and counted like a wrong one.
    const bool hasPassword = call.state.userRecord(*call.userId).value(QStringLiteral("empty_password")).toString() != QLatin1String("1");
    if (!hasPassword || !call.state.passwordMatches(*call.userId, call.text(QStringLiteral("password")))) {
        book.notePasswordFailure(lockKey);
        return SimReply::fail(400, QStringLiteral("Incorrect password"));
    }
    // One correct password starts the count afresh, so only failures since the last success add
    // up.
    book.clearPasswordFailures(lockKey);
    return credentialReply(call, scene, *call.userId, QStringLiteral("password"));
}

// The signed-in user's code sent to the bound contact of `method`; only two-step verification's off switch asks so.
SimReply channelCodeCredential(SimCall& call, const QString& scene) {
    if (!call.userId) return SimReply::fail(401, QStringLiteral("Please log in again"));
    if (scene != kCloseTwoStep) return SimReply::fail(400, QStringLiteral("Unknown scene"));
    // The request chooses only the channel, with anything but "mobile" meaning e-mail. The contact
    // itself comes from the user record, as it does in securityCodeTarget, so the code is checked
    // against the address it was sent to.
    const QString method = call.text(QStringLiteral("method")) == QLatin1String("mobile") ? QStringLiteral("mobile") : QStringLiteral("email");
    const QString account = call.state.userRecord(*call.userId).value(method).toString();
    if (account.isEmpty()) return SimReply::fail(400, QStringLiteral("Nothing is bound to send the code to"));
    const auto check = call.state.loginBook().checkCode(account, scene, call.text(QStringLiteral("captcha")));
    if (check != SimLoginBook::CodeCheck::ok) return codeRefused(check);
    return credentialReply(call, scene, *call.userId, method);
}

// Builds a POST route that works without a sign-in and lists its required fields. Handlers behind
// it that need a user must test call.userId themselves before dereferencing it.
SimRoute open(QStringList required, std::function<SimReply(SimCall&)> handler) {
    return {"POST", false, std::move(required), std::move(handler)};
}

// For handlers that dereference call.userId or use the session token directly. It requires no
// fields, so such a handler must check its own input.
SimRoute signedInOnly(std::function<SimReply(SimCall&)> handler) { return {"POST", true, {}, std::move(handler)}; }

} // namespace

void addLoginRoutes(SimRouter& router) {
    // The two send routes differ only in the channel passed on, which also picks the field to
    // read.
    router.add(QStringLiteral("app.sms/send"), open({QStringLiteral("mobile"), QStringLiteral("event")},
                                                   [](SimCall& call) { return sendCode(call, QStringLiteral("mobile")); }));
    router.add(QStringLiteral("app.ems/send"), open({QStringLiteral("email"), QStringLiteral("event")},
                                                   [](SimCall& call) { return sendCode(call, QStringLiteral("email")); }));

    // Three forms: a code sent to an account (registration, recovery: five fields), the signed-in
    // user's password (a change of password or contact) and the signed-in user's code by channel
    // (turning two-step verification off).
    router.add(QStringLiteral("app.user/get_credentials"), open({QStringLiteral("scene")}, [](SimCall& call) {
                   const QString scene = call.text(QStringLiteral("scene"));
                   // Presence of the key picks the form, even when its value is empty. "password"
                   // is tested first, so a request that also names an e-mail still takes the
                   // password form.
                   if (call.body.contains(QStringLiteral("password"))) return passwordCredential(call, scene);
                   if (!call.body.contains(QStringLiteral("email")) && !call.body.contains(QStringLiteral("mobile")))
                       return channelCodeCredential(call, scene);
                   // All four fields must be present here, although the unused one of "email" and
                   // "mobile" may be empty; only the one that `method` names is read.
                   for (const char* key : {"email", "mobile", "captcha", "method"})
                       if (!call.body.contains(QLatin1String(key)))
                           return SimReply::fail(400, QStringLiteral("Missing field: %1").arg(QLatin1String(key)));
                   const QString method = call.text(QStringLiteral("method")) == QLatin1String("mobile")
                                              ? QStringLiteral("mobile") : QStringLiteral("email");
                   const QString account = call.text(method);
                   // The scene takes the place of the event given when the code was sent, so the
                   // app must use the same word in both requests, "register" for instance.
                   const auto check = call.state.loginBook().checkCode(account, scene, call.text(QStringLiteral("captcha")));
                   if (check != SimLoginBook::CodeCheck::ok) return codeRefused(check);
                   return credentialReply(call, scene, account, method);
               }));

    router.add(QStringLiteral("app.user/two_step_login"),
               open({QStringLiteral("mobile"), QStringLiteral("email"), QStringLiteral("password"), QStringLiteral("device_uuid")},
                    [](SimCall& call) {
                        const QString email = call.text(QStringLiteral("email"));
                        const QString mobile = call.text(QStringLiteral("mobile"));
                        // The e-mail wins when both are given. This name is also the key under
                        // which wrong passwords are counted.
                        const QString account = email.isEmpty() ? mobile : email;
                        SimLoginBook& book = call.state.loginBook();
                        // Tested before the account is looked up, so a locked name gets the same
                        // answer whether or not it is registered.
                        if (book.passwordLocked(account))
                            return SimReply::fail(429, QStringLiteral("Too many wrong passwords; please try again in 15 minutes"));
                        const auto userId = call.state.userIdForAccount(email, mobile);
                        // An unknown account and a wrong password share one message and both count
                        // as failures, so the reply does not reveal which accounts exist.
                        if (!userId || !call.state.passwordMatches(*userId, call.text(QStringLiteral("password")))) {
                            book.notePasswordFailure(account);
                            return SimReply::fail(400, QStringLiteral("Incorrect account or password"));
                        }
                        // The password was right, so its count is cleared even if the second step
                        // is still to come.
                        book.clearPasswordFailures(account);
                        if (needsSecondStep(call.state, *userId)) return SimReply::ok(secondStep(call, *userId));
                        return SimReply::ok(signedIn(call, *userId, false));
                    }));

    router.add(QStringLiteral("app.user/credentials_login"),
               open({QStringLiteral("credentials"), QStringLiteral("captcha"), QStringLiteral("device_uuid")}, [](SimCall& call) {
                   SimLoginBook& book = call.state.loginBook();
                   const QString credential = call.text(QStringLiteral("credentials"));
                   // Only looked at for now: a mistyped code must leave the credential in place so
                   // that the user can try again.
                   const auto pending = book.peekCredential(credential, QStringLiteral("login"));
                   if (!pending) return SimReply::fail(400, QStringLiteral("The sign-in has expired; please start again"));
                   // The account comes from the credential, not from the request, so the code must
                   // belong to the person whose first step succeeded.
                   const auto check = book.checkCode(pending->account, QStringLiteral("login"), call.text(QStringLiteral("captcha")));
                   if (check != SimLoginBook::CodeCheck::ok) return codeRefused(check);
                   // Taken only once the code has passed; from here on the sign-in has to be
                   // started again if it fails.
                   book.takeCredential(credential, QStringLiteral("login"));
                   const bool byMail = pending->method == QLatin1String("email");
                   // The credential's method says whether its account is an e-mail or a mobile,
                   // and so which argument of the lookup it fills.
                   const auto userId = call.state.userIdForAccount(byMail ? pending->account : QString(),
                                                                   byMail ? QString() : pending->account);
                   if (!userId) return SimReply::fail(400, QStringLiteral("This account is not registered"));
                   return SimReply::ok(signedIn(call, *userId, false));
               }));

    router.add(QStringLiteral("app.user/credentials_register"),
               open({QStringLiteral("credentials"), QStringLiteral("password"), QStringLiteral("device_uuid")}, [](SimCall& call) {
                   const QString password = call.text(QStringLiteral("password"));
                   // Checked before the credential is taken, so a password that breaks the rules
                   // does not cost the user the verification.
                   if (!SimLoginBook::followsPasswordRules(password))
                       return SimReply::fail(400, QStringLiteral("The password needs 6-18 characters with a letter and a digit"));
                   // The scene must be "register": a credential obtained for recovery or sign-in
                   // is asked for under another name and does not open an account.
                   const auto credential = call.state.loginBook().takeCredential(call.text(QStringLiteral("credentials")),
                                                                                QStringLiteral("register"));
                   if (!credential) return SimReply::fail(400, QStringLiteral("The verification has expired; please verify again"));
                   const bool byMail = credential->method == QLatin1String("email");
                   const QString email = byMail ? credential->account : QString();
                   const QString mobile = byMail ? QString() : credential->account;
                   // Sending the code already refused known accounts, but the account may have
                   // been registered in the meantime, so it is looked up again before the user is
                   // created.
                   if (call.state.userIdForAccount(email, mobile))
                       return SimReply::fail(400, QStringLiteral("This account is already registered"));
                   const QString userId = call.state.createUser(email, mobile, password);
                   return SimReply::ok(signedIn(call, userId, true));
               }));

    router.add(QStringLiteral("app.user/credentials_resetpwd"),
               open({QStringLiteral("credentials"), QStringLiteral("newpassword"), QStringLiteral("repassword")}, [](SimCall& call) {
                   const QString password = call.text(QStringLiteral("newpassword"));
                   // Both password tests come before the credential is taken, so a typing mistake
                   // can be corrected with the same credential.
                   if (password != call.text(QStringLiteral("repassword")))
                       return SimReply::fail(400, QStringLiteral("The two passwords do not match"));
                   if (!SimLoginBook::followsPasswordRules(password))
                       return SimReply::fail(400, QStringLiteral("The password needs 6-18 characters with a letter and a digit"));
                   const auto credential = call.state.loginBook().takeCredential(call.text(QStringLiteral("credentials")),
                                                                                QStringLiteral("resetpwd"));
                   if (!credential) return SimReply::fail(400, QStringLiteral("The verification has expired; please verify again"));
                   const bool byMail = credential->method == QLatin1String("email");
                   const auto userId = call.state.userIdForAccount(byMail ? credential->account : QString(),
                                                                   byMail ? QString() : credential->account);
                   if (!userId) return SimReply::fail(400, QStringLiteral("This account is not registered"));
                   // The new password is set before the sessions are ended. The reply carries no
                   // token, so the user has to sign in again with it.
                   call.state.setPassword(*userId, password);
                   call.state.endSessions(*userId);
                   return SimReply::ok(QJsonValue::Null);
               }));

    // For the outside sign-ins the required field and the token key are the same name; they must
    // be changed together.
    router.add(QStringLiteral("app.user/appleLogin"), open({QStringLiteral("code")}, [](SimCall& call) {
                   return socialSignIn(call, QStringLiteral("apple"), QStringLiteral("code"));
               }));
    router.add(QStringLiteral("app.user/google_auth"), open({QStringLiteral("id_token")}, [](SimCall& call) {
                   return socialSignIn(call, QStringLiteral("google"), QStringLiteral("id_token"));
               }));
    // This form has no nonce: socialSignIn expects the suffix only when the token key is "jwt".
    router.add(QStringLiteral("app.user/facebook_login"), open({QStringLiteral("access_token")}, [](SimCall& call) {
                   return socialSignIn(call, QStringLiteral("facebook"), QStringLiteral("access_token"));
               }));
    router.add(QStringLiteral("app.user/facebook_login2"), open({QStringLiteral("jwt"), QStringLiteral("nonce")}, [](SimCall& call) {
                   return socialSignIn(call, QStringLiteral("facebook"), QStringLiteral("jwt"));
               }));

    // Before signing out: this session's device gets no more of the user's pushes.
    router.add(QStringLiteral("app.message/unbind_fcm_token"), signedInOnly([](SimCall& call) {
                   // Goes by the session token and not by the user id, so the user's other
                   // sessions keep their pushes.
                   call.state.alertBook().unlinkSession(call.token);
                   return SimReply::ok(QJsonValue::Null);
               }));
    // The user's language for what the server sends later, from the request's "language" header.
    // Only a language tag is kept.
    router.add(QStringLiteral("app.message/change_lang"), signedInOnly([](SimCall& call) {
                   // Two or three letters with at most one subtag: "en", "pt-BR" and "zh-Hant"
                   // pass, while "en_GB", "english" and "zh-Hant-TW" are refused. An empty value
                   // fails too, so nothing is stored for it.
                   static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})?$"));
                   const QString language = QString::fromUtf8(call.request.header("language"));
                   if (!tag.match(language).hasMatch()) return SimReply::fail(400, QStringLiteral("Unknown language"));
                   call.state.setUserValue(*call.userId, QStringLiteral("lang"), language);
                   return SimReply::ok(QJsonValue::Null);
               }));
    // The count is worked out for each request and sent as a string; "has_latest" is a fixed "1".
    router.add(QStringLiteral("app.coupon/check_coupon"), signedInOnly([](SimCall& call) {
                   return SimReply::ok(QJsonObject{{QStringLiteral("nums"), QString::number(simUsableVoucherCount(call))},
                                                   {QStringLiteral("has_latest"), QStringLiteral("1")}});
               }));
}
