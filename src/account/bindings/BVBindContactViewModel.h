#pragma once

#include "account/login/BVLoginChain.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCodeCredentials.h"

#include <expected>
#include <optional>

// What binding a phone and binding an e-mail share: the send button needs an account, confirm
// needs an account and a code, and a sixth code character confirms once per distinct code. The
// account is checked before anything is sent. An account with no contact at all binds without a
// credential; otherwise the credential of the password step is needed and must not have expired.
// A send, or a confirmation, while one of its kind runs is ignored. After the binding the user
// record is fetched again and published; when only that fetch failed, the next confirmation
// fetches it again and does not bind a second time.
class BVBindContactViewModel : public BVBaseViewModel {
public:
    enum class Channel { mobile, email };

    struct Input {
        std::optional<BVCodeCredentials> model;
        rx::Observable<QString> account;      // the number or the address as typed
        rx::Observable<QString> dialingCode;  // the chosen country's ("+44"); the e-mail screen passes none
        rx::Observable<QString> captcha;
        rx::Observable<rx::Unit> sendCode;
        rx::Observable<rx::Unit> confirm;
    };
    struct Output {
        rx::Observable<bool> originalIsEmpty;  // the account has nothing bound on this channel
        rx::Observable<bool> codeButtonEnable;
        rx::Observable<bool> submitEnable;
        rx::Observable<rx::Unit> startCountdown;
        rx::Observable<rx::Unit> credentialsExpires;
        rx::Observable<rx::Unit> bindSuccess;  // before the fetched user record is published
        rx::Observable<rx::Unit> hideKeyboard; // each confirmation, by the button or by the sixth character
    };

    BVBindContactViewModel(Channel channel, BVLoginServices services);

    Output transform(const Input& input);

    // The account as the server takes it ("44-7700900123", the address as typed), or the source
    // text of the toast that refuses it. A phone number is checked as "<dialling code> <number>".
    static std::expected<QString, QString> requestAccount(Channel channel, const QString& dialingCode, const QString& text,
                                                          const QString& region);
    static bool isValidEmail(const QString& text);
    // The code's event: a first binding or a change.
    static QString codeEvent(Channel channel, bool originalIsEmpty);

    const BVLoginServices& services() const { return m_services; }

private:
    Channel m_channel;
    BVLoginServices m_services;
};

class BVBindMobileViewModel : public BVBindContactViewModel {
public:
    BVBindMobileViewModel();
    explicit BVBindMobileViewModel(BVLoginServices services);
};

class BVBindEmailViewModel : public BVBindContactViewModel {
public:
    BVBindEmailViewModel();
    explicit BVBindEmailViewModel(BVLoginServices services);
};
