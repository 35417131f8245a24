#pragma once

#include "account/withdraw/BVBankAuthFormItem.h"
#include "account/withdraw/BVWithdrawalModels.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "rx/Rx.h"

#include <QList>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>

class BVClock;
class BVRequestService;
struct BVUserModel;
namespace sys {
class NotificationCenter;
}

// The one view model of the bank, crypto-wallet and outside-wallet account forms: the chosen
// currency and channel (a channel is chosen by its id), every field's value (prefilled from the
// channel's values for the user, else the stored account's, else the field's default; a one-option
// select takes its option), the rows, and the save or delete behind the e-mail credential. One save
// or delete at a time: later taps are ignored, and a succeeded one is never repeated. A save with an
// expired credential sends nothing and says so; a deletion is sent for the server to judge.
class BVWithdrawalFormViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVClock> clock;
        rx::Observable<std::optional<BVUserModel>> user;
        sys::NotificationCenter* notifications = nullptr;  // where a changed methods list is posted
        static Services live();
    };
    struct BankAuthInput {
        BVWithdrawalManagerModel managerModel;
        std::optional<BVWithdrawalUserWallets> methodModel;
        BVCodeCredentials model;
        rx::Observable<rx::Unit> configTrigger;
        rx::Observable<rx::Unit> deleteTrigger;
    };
    struct BankAuthOutput {
        rx::Driver<QList<BVBankAuthFormItem>> items;
        rx::Driver<bool> buttonEnable;
        rx::Driver<rx::Unit> credentialsExpired;
        rx::Driver<QList<BVWithdrawalManagerModel>> updateSuccess;
    };

    bool showsNameRow = true;
    bool showsCurrencyRow = true;
    bool showsChannelRow = true;

    BVWithdrawalFormViewModel();
    explicit BVWithdrawalFormViewModel(Services services);
    ~BVWithdrawalFormViewModel() override;

    BankAuthOutput transform(const BankAuthInput& input);

    // The cells' reports.
    void currencyChanged(const QString& code);
    void channelChanged(const QString& channelId);
    void fieldValueChanged(const QString& key, const QString& value);

    // The enable rule: the required fields are filled; an edit must differ from the stored account
    // (or move to another channel).
    static bool canSubmit(const QMap<QString, QString>& values, const QString& code, const QString& channelId,
                          const QList<BVWithdrawalCurrencyForm>& forms, const std::optional<BVWithdrawalUserWallets>& wallet);
    QMap<QString, QString> formValues() const;

private:
    struct Private;
    Private* d_func() const;
};
