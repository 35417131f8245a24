#include "account/withdraw/BVWithdrawalFormViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/device/BVClock.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

namespace {

const BVWithdrawalCurrencyForm* bankAuthForm(const QList<BVWithdrawalCurrencyForm>& forms, const QString& code) {
    for (const BVWithdrawalCurrencyForm& form : forms)
        if (form.currencyCode == code) return &form;
    return nullptr;
}

const BVWithdrawalChannel* bankAuthChannel(const BVWithdrawalCurrencyForm& form, const QString& id, bool fallBack) {
    for (const BVWithdrawalChannel& channel : form.channels)
        if (channel.id == id) return &channel;
    return fallBack && !form.channels.isEmpty() ? &form.channels.first() : nullptr;
}

} // namespace

struct BVWithdrawalFormViewModel::Private {
    Services services;
    BVWithdrawalFormViewModel* owner = nullptr;
    BVWithdrawalManagerModel method;
    std::optional<BVWithdrawalUserWallets> wallet;
    BVCodeCredentials credential;
    QList<BVWithdrawalCurrencyForm> forms;
    QString code;
    QString channelId;
    QString userName;
    QMap<QString, QString> values;
    rx::BehaviorRelay<QList<BVBankAuthFormItem>> items{{}};
    rx::BehaviorRelay<bool> enabled{false};
    rx::PublishRelay<rx::Unit> expired;
    rx::PublishRelay<QList<BVWithdrawalManagerModel>> updated;
    bool busy = false;  // a save or delete (and its re-fetch) runs
    rx::DisposeBag requests;

    void rebuild() {
        const BVWithdrawalCurrencyForm* form = bankAuthForm(forms, code);
        QList<BVBankAuthFormItem> rows;
        if (form) {
            if (owner->showsNameRow) {
                BVBankAuthFormItem name;
                name.kind = BVBankAuthFormItem::Kind::readonly;
                name.field.key = QStringLiteral("name");
                name.field.label = sys::localized(QStringLiteral("姓名"));
                name.field.type = BVWithdrawalFieldType::readonly;
                name.field.value = userName;
                rows.append(name);
            }
            if (owner->showsCurrencyRow) {
                BVBankAuthFormItem currency;
                currency.kind = BVBankAuthFormItem::Kind::currency;
                currency.currencies = forms;
                currency.selectedCode = code;
                rows.append(currency);
            }
            const BVWithdrawalChannel* channel = bankAuthChannel(*form, channelId, true);
            if (channel && owner->showsChannelRow) {
                BVBankAuthFormItem row;
                row.kind = BVBankAuthFormItem::Kind::channel;
                row.channels = form->channels;
                row.selectedName = channel->name;
                row.selectedChannelId = channel->id;
                rows.append(row);
            }
            if (channel)
                for (BVWithdrawalFormField field : channel->walletField) {
                    if (values.contains(field.key)) field.value = values.value(field.key);
                    BVBankAuthFormItem row;
                    row.kind = field.type == BVWithdrawalFieldType::select     ? BVBankAuthFormItem::Kind::select
                               : field.type == BVWithdrawalFieldType::readonly ? BVBankAuthFormItem::Kind::readonly
                                                                               : BVBankAuthFormItem::Kind::text;
                    row.field = field;
                    rows.append(row);
                }
        }
        items.accept(rows);
        updateEnabled();
    }
    void updateEnabled() { enabled.accept(canSubmit(values, code, channelId, forms, wallet)); }
    void resetValues() {
        values.clear();
        const BVWithdrawalCurrencyForm* form = bankAuthForm(forms, code);
        const BVWithdrawalChannel* channel = form ? bankAuthChannel(*form, channelId, false) : nullptr;
        if (channel)
            for (const BVWithdrawalFormField& field : channel->walletField) {
                QString value = field.value;
                if (channel->userWallet.contains(field.key)) value = channel->userWallet.value(field.key);
                else if (wallet && wallet->withdrawChannelId == channelId && wallet->contentMap.contains(field.key))
                    value = wallet->contentMap.value(field.key);
                if (field.type == BVWithdrawalFieldType::select && field.options.size() == 1 && value.isEmpty()) value = field.options.first();
                values.insert(field.key, value);
            }
        rebuild();
    }
    void chooseCode(const QString& newCode) {
        code = newCode;
        const BVWithdrawalCurrencyForm* form = bankAuthForm(forms, code);
        if (!form) {
            values.clear();
            items.accept({});
            updateEnabled();
            return;
        }
        if (wallet && bankAuthChannel(*form, wallet->withdrawChannelId, false)) channelId = wallet->withdrawChannelId;
        else channelId = form->channels.isEmpty() ? QString() : form->channels.first().id;
        resetValues();
    }
    bool credentialValid() {
        const qint64 now = services.clock ? services.clock->secondsSinceEpoch() : 0;
        if (checkCredentialsExpiry(credential.expiretime, now)) {
            expired.accept(rx::Unit{});
            return false;
        }
        return true;
    }
};

BVWithdrawalFormViewModel::Services BVWithdrawalFormViewModel::Services::live() {
    return {BVRequestService::app(), BVClock::app(), BVSessionStore::shared().userModel().asObservable()};
}

BVWithdrawalFormViewModel::BVWithdrawalFormViewModel() : BVWithdrawalFormViewModel(Services::live()) {}

BVWithdrawalFormViewModel::BVWithdrawalFormViewModel(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
    d->owner = this;
}

BVWithdrawalFormViewModel::~BVWithdrawalFormViewModel() {
    d->requests = rx::DisposeBag();
    setDisposeBag(rx::DisposeBag());
}

bool BVWithdrawalFormViewModel::canSubmit(const QMap<QString, QString>& values, const QString& code, const QString& channelId,
                                    const QList<BVWithdrawalCurrencyForm>& forms, const std::optional<BVWithdrawalUserWallets>& wallet) {
    const BVWithdrawalCurrencyForm* form = bankAuthForm(forms, code);
    if (!form) return false;
    const BVWithdrawalChannel* channel = bankAuthChannel(*form, channelId, true);
    if (!channel) return false;
    for (const BVWithdrawalFormField& field : channel->walletField)
        if (field.required && values.value(field.key).isEmpty()) return false;
    if (!wallet) return true;
    const bool moved = wallet->withdrawChannelId != channel->id;
    const QMap<QString, QString>& stored = channel->userWallet.isEmpty() ? wallet->contentMap : channel->userWallet;
    for (const BVWithdrawalFormField& field : channel->walletField)
        if (values.value(field.key) != stored.value(field.key)) return true;
    return moved;
}

QMap<QString, QString> BVWithdrawalFormViewModel::formValues() const { return d->values; }

void BVWithdrawalFormViewModel::currencyChanged(const QString& code) { d->chooseCode(code); }

void BVWithdrawalFormViewModel::channelChanged(const QString& channelId) {
    const BVWithdrawalCurrencyForm* form = bankAuthForm(d->forms, d->code);
    if (!form || !bankAuthChannel(*form, channelId, false)) return;
    // Every choice, also of the chosen channel, starts its fields afresh from the stored values.
    d->channelId = channelId;
    d->resetValues();
}

void BVWithdrawalFormViewModel::fieldValueChanged(const QString& key, const QString& value) {
    d->values.insert(key, value);
    d->updateEnabled();
}

BVWithdrawalFormViewModel::BankAuthOutput BVWithdrawalFormViewModel::transform(const BankAuthInput& input) {
    const std::shared_ptr<Private> p = d;
    const std::weak_ptr<Private> weak = p;
    rx::DisposeBag& bag = disposeBag();
    const ActivityIndicator* hud = &hudLoading;
    p->method = input.managerModel;
    p->wallet = input.methodModel;
    p->credential = input.model;
    p->forms = input.managerModel.currencyForms;

    bag.insert(p->services.user.subscribe([weak](const std::optional<BVUserModel>& user) {
        const auto p = weak.lock();
        if (!p || !user) return;
        p->userName = user->lastName + user->familyName;
        p->rebuild();
    }));

    // The account's currency, else the one holding its channel, else the first.
    QString code;
    if (p->wallet) {
        if (bankAuthForm(p->forms, p->wallet->currencyCode)) code = p->wallet->currencyCode;
        else
            for (const BVWithdrawalCurrencyForm& form : p->forms)
                if (bankAuthChannel(form, p->wallet->withdrawChannelId, false)) {
                    code = form.currencyCode;
                    break;
                }
    }
    if (code.isEmpty() && !p->forms.isEmpty()) code = p->forms.first().currencyCode;
    p->chooseCode(code);

    // After a save or delete: the list again; the result is kept even when the form has gone.
    const auto finish = [weak, hud] {
        const auto p = weak.lock();
        if (!p) return;
        p->requests.insert(hud->track(p->services.requests->requestList(BVEndpoint::withdrawalMethods()).asObservable())
                               .subscribe(
                                   [weak](const QList<sys::JSON>& list) {
                                       const auto methods = withdrawalMethodList(list);
                                       postMethodList(methods);
                                       if (const auto p = weak.lock()) p->updated.accept(methods);
                                   },
                                   [weak](const rx::Error&) {
                                       if (const auto p = weak.lock()) p->busy = false;
                                   }));
    };
    const auto send = [weak, hud, finish](const BVAPI& api) {
        const auto p = weak.lock();
        if (!p) return;
        p->busy = true;
        p->requests.insert(hud->track(p->services.requests->requestJSON(api).asObservable())
                               .subscribe([finish](const sys::JSON&) { finish(); },
                                          [weak](const rx::Error&) {
                                              if (const auto p = weak.lock()) p->busy = false;
                                          }));
    };
    bag.insert(input.configTrigger.subscribe([weak, send](const rx::Unit&) {
        const auto p = weak.lock();
        if (!p || p->busy || !p->enabled.value() || !p->credentialValid()) return;
        QMap<QString, QString> content = p->values;
        if (p->wallet)
            send(BVEndpoint::editWithdrawalMethods(p->credential.credentials, p->wallet->id, p->method.walletType, p->code, p->channelId, content));
        else
            send(BVEndpoint::addWithdrawalMethods(p->credential.credentials, p->method.walletType, p->code, p->channelId, content));
    }));
    bag.insert(input.deleteTrigger.subscribe([weak, send](const rx::Unit&) {
        const auto p = weak.lock();
        // The server judges the credential of a deletion; the form does not test its expiry.
        if (!p || p->busy || !p->wallet) return;
        send(BVEndpoint::deleteWithdrawalMethods(p->credential.credentials, p->wallet->id));
    }));

    return {p->items.asDriver(), p->enabled.asDriver(), p->expired.asDriver(), p->updated.asDriver()};
}
