/*
 * Holds what the user has chosen and typed in a withdrawal account form, and turns it into table
 * rows, a button state and at most one successful request. transform() stores its input in the
 * shared Private and starts a chain: chooseCode() settles the channel, resetValues() fills the
 * values, and rebuild() emits the rows and the button state. A new currency enters that chain at
 * its start and a new channel at resetValues(), while typed text changes only the value and the
 * button. The order matters because a channel is looked up within the chosen currency and the
 * values within the chosen channel. Taps are turned into requests by requestFor(), which reads the
 * same state at that moment.
 */
#include "account/withdraw/BVWithdrawalFormViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/device/BVClock.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/MapTo.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

namespace {

// The result points into the given list, so it holds only while that list is neither changed nor
// destroyed. With duplicate codes the first form wins; an unknown code or an empty list gives
// nullptr.
const BVWithdrawalCurrencyForm* bankAuthForm(const QList<BVWithdrawalCurrencyForm>& forms, const QString& code) {
    for (const BVWithdrawalCurrencyForm& form : forms)
        if (form.currencyCode == code) return &form;
    return nullptr;
}

// With fallBack off this is a strict test that the id belongs to the form. With it on, an unknown
// id yields the form's first channel, and nullptr then means that the form has no channels. The
// pointer reaches into the form, as in bankAuthForm().
const BVWithdrawalChannel* bankAuthChannel(const BVWithdrawalCurrencyForm& form, const QString& id, bool fallBack) {
    for (const BVWithdrawalChannel& channel : form.channels)
        if (channel.id == id) return &channel;
    return fallBack && !form.channels.isEmpty() ? &form.channels.first() : nullptr;
}

// The account's currency, else the one holding its channel, else the first.
QString initialCurrencyCode(const QList<BVWithdrawalCurrencyForm>& forms, const std::optional<BVWithdrawalUserWallets>& wallet) {
    QString code;
    if (wallet) {
        // For an account in "AAA" with channel "7", where no form has "AAA" but the form "BBB"
        // holds channel "7", the result is "BBB".
        if (bankAuthForm(forms, wallet->currencyCode)) code = wallet->currencyCode;
        else
            for (const BVWithdrawalCurrencyForm& form : forms)
                if (bankAuthChannel(form, wallet->withdrawChannelId, false)) {
                    code = form.currencyCode;
                    break;
                }
    }
    // Also reached by an account that matches neither by currency nor by channel. Without forms
    // the code stays empty, and chooseCode() then shows no rows.
    if (code.isEmpty() && !forms.isEmpty()) code = forms.first().currencyCode;
    return code;
}

enum class FormAction { save, remove };

// A save or delete, then the list again, posted to the other pages before it goes out; a failure
// of either ends quietly.
rx::Observable<QList<BVWithdrawalManagerModel>> savedThenListed(const BVWithdrawalFormViewModel::Services& s, const BVAPI& api,
                                                                const ActivityIndicator* hud) {
    using MethodList = QList<BVWithdrawalManagerModel>;
    // The list is requested only once the save or delete has answered. The catch stands last so
    // that it covers both requests: a failure becomes a completion without a value, which leaves
    // the outer stream alive and lets the user tap again.
    return hud->track(s.requests->requestJSON(api).asObservable())
        .flatMap([s, hud](const sys::JSON&) { return hud->track(s.requests->requestList(BVEndpoint::withdrawalMethods()).asObservable()); })
        .map([s](const QList<sys::JSON>& list) {
            const MethodList methods = withdrawalMethodList(list);
            // The notification centre is a plain pointer and may be null, in which case the list
            // is still handed on to the form.
            if (s.notifications) postMethodList(*s.notifications, methods);
            return methods;
        })
        .catchError([](const rx::Error&) { return rx::empty<MethodList>(); });
}

} // namespace

// The form's state, held by shared pointer so that the subscriptions made in transform() can keep
// it. The pointer back to the view model does not own it; rebuild() reads the row switches through
// it.
struct BVWithdrawalFormViewModel::Private : BVBaseViewModel::Private {
    Services services;
    BVWithdrawalFormViewModel* owner = nullptr;
    BVWithdrawalManagerModel method;
    std::optional<BVWithdrawalUserWallets> wallet;
    BVCodeCredentials credential;
    QList<BVWithdrawalCurrencyForm> forms;
    QString code;
    QString channelId;
    QString userName;
    // Current text by field key. It takes precedence over the defaults in forms whenever rows are
    // built, and it is sent as a whole with a save.
    QMap<QString, QString> values;
    rx::BehaviorRelay<QList<BVBankAuthFormItem>> items{{}};
    rx::BehaviorRelay<bool> enabled{false};
    rx::PublishRelay<rx::Unit> expired;

    // Builds all rows anew from the state. Without a form for the code the list is empty, and it
    // is still emitted so that old rows disappear.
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
                // Empty until the user arrives; the subscription in transform() rebuilds the rows
                // then.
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
            // The field is a copy, so writing the current value into it leaves the default in
            // forms untouched for a later reset.
            if (channel)
                for (BVWithdrawalFormField field : channel->walletField) {
                    // Tests for the key and not for a non-empty text: a field with the default "A"
                    // that the user has cleared holds "" here and stays empty, where an emptiness
                    // test would bring "A" back.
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
    // Drops what was typed and fills each field of the channel from the best source. With the
    // default "A", the account's "B" and the channel's own "C", the field gets "C"; without "C" it
    // gets "B", but only if the account uses this very channel; otherwise "A". A stored empty text
    // counts as present and beats the default. An unknown channel leaves the values empty.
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
                // Runs after the stored values, so it fills a gap and never replaces an answer.
                // When an account is changed, an option filled in this way differs from the
                // missing stored value and by itself can turn the button on.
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
        // Coming back to a currency that holds the account's channel selects that channel again,
        // and with it the stored values. The id has to be set before resetValues(), which looks
        // the channel up by it.
        if (wallet && bankAuthChannel(*form, wallet->withdrawChannelId, false)) channelId = wallet->withdrawChannelId;
        else channelId = form->channels.isEmpty() ? QString() : form->channels.first().id;
        resetValues();
    }
    // Not a plain query: an expired credential is also reported through the expired relay, so call
    // it only for a tap that would otherwise be sent. Without a clock the time counts as 0.
    bool credentialValid() {
        const qint64 now = services.clock ? services.clock->secondsSinceEpoch() : 0;
        if (checkCredentialsExpiry(credential.expiretime, now)) {
            expired.accept(rx::Unit{});
            return false;
        }
        return true;
    }
    // The request of a tap, or none when the form may not send it: a save needs the button on and
    // a credential in force; the server judges the credential of a deletion.
    std::optional<BVAPI> requestFor(FormAction action) {
        if (action == FormAction::remove) {
            // A form that adds an account has nothing to delete.
            if (!wallet) return std::nullopt;
            return BVEndpoint::deleteWithdrawalMethods(credential.credentials, wallet->id);
        }
        // The button state is tested first, so a tap on an incomplete form does not report an
        // expired credential.
        if (!enabled.value() || !credentialValid()) return std::nullopt;
        if (wallet) return BVEndpoint::editWithdrawalMethods(credential.credentials, wallet->id, method.walletType, code, channelId, values);
        return BVEndpoint::addWithdrawalMethods(credential.credentials, method.walletType, code, channelId, values);
    }
};

BVWithdrawalFormViewModel::Services BVWithdrawalFormViewModel::Services::live() {
    return {BVRequestService::app(), BVClock::app(), BVSessionStore::shared().userModel().asObservable(), &sys::NotificationCenter::defaultCenter()};
}

// The cast holds because the constructor hands the base class a Private of this type.
BVWithdrawalFormViewModel::Private* BVWithdrawalFormViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVWithdrawalFormViewModel::BVWithdrawalFormViewModel() : BVWithdrawalFormViewModel(Services::live()) {}

BVWithdrawalFormViewModel::BVWithdrawalFormViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->services = std::move(services);
    d->owner = this;
}

// Replacing the bag ends the subscriptions while the view model still exists. The one on the user
// calls rebuild(), which reads through the owner pointer.
BVWithdrawalFormViewModel::~BVWithdrawalFormViewModel() { setDisposeBag(rx::DisposeBag()); }

bool BVWithdrawalFormViewModel::canSubmit(const QMap<QString, QString>& values, const QString& code, const QString& channelId,
                                    const QList<BVWithdrawalCurrencyForm>& forms, const std::optional<BVWithdrawalUserWallets>& wallet) {
    const BVWithdrawalCurrencyForm* form = bankAuthForm(forms, code);
    if (!form) return false;
    const BVWithdrawalChannel* channel = bankAuthChannel(*form, channelId, true);
    if (!channel) return false;
    // A key that was never entered reads as empty, so it fails a required field just as a cleared
    // one does.
    for (const BVWithdrawalFormField& field : channel->walletField)
        if (field.required && values.value(field.key).isEmpty()) return false;
    if (!wallet) return true;
    const bool moved = wallet->withdrawChannelId != channel->id;
    // From here on an account is being changed. If "123" is stored, "124" turns the button on and
    // typing "123" again turns it off, unless the channel is another one. Only the channel's own
    // fields are compared.
    const QMap<QString, QString>& stored = channel->userWallet.isEmpty() ? wallet->contentMap : channel->userWallet;
    for (const BVWithdrawalFormField& field : channel->walletField)
        if (values.value(field.key) != stored.value(field.key)) return true;
    return moved;
}

QMap<QString, QString> BVWithdrawalFormViewModel::formValues() const { return d_func()->values; }

void BVWithdrawalFormViewModel::currencyChanged(const QString& code) { d_func()->chooseCode(code); }

void BVWithdrawalFormViewModel::channelChanged(const QString& channelId) {
    auto* d = d_func();
    const BVWithdrawalCurrencyForm* form = bankAuthForm(d->forms, d->code);
    // An id outside the current currency is ignored before any state changes, so the typed values
    // survive.
    if (!form || !bankAuthChannel(*form, channelId, false)) return;
    // Every choice, also of the chosen channel, starts its fields afresh from the stored values.
    d->channelId = channelId;
    d->resetValues();
}

// Emits no new rows, so typing does not replace the table's items. The text waits in values and
// enters the rows at the next rebuild.
void BVWithdrawalFormViewModel::fieldValueChanged(const QString& key, const QString& value) {
    auto* d = d_func();
    d->values.insert(key, value);
    d->updateEnabled();
}

BVWithdrawalFormViewModel::BankAuthOutput BVWithdrawalFormViewModel::transform(const BankAuthInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const ActivityIndicator* hud = &hudLoading;
    p->method = input.managerModel;
    p->wallet = input.methodModel;
    p->credential = input.model;
    p->forms = input.managerModel.currencyForms;

    // Subscribed after the forms are stored, since a user may be delivered at once and rebuild()
    // would run right here. A missing user is skipped and the last name stays.
    bag.insert(p->services.user.compactMap([](const std::optional<BVUserModel>& user) { return user; }).subscribe([p](const BVUserModel& user) {
        p->userName = user.lastName + user.familyName;
        p->rebuild();
    }));
    p->chooseCode(initialCurrencyCode(p->forms, p->wallet));

    // One save or delete at a time: a tap while one runs (with the list loaded after it) is
    // dropped before it is checked; after one has succeeded the form sends nothing more.
    const auto saved = rx::merge(rx::mapTo(input.configTrigger, FormAction::save), rx::mapTo(input.deleteTrigger, FormAction::remove))
                           .flatMapFirst([p, hud](FormAction action) {
                               // The request is put together at the tap, so it carries the values
                               // of that moment. A refused tap yields an empty stream, which
                               // completes at once: the next tap is accepted and take(1) is not
                               // used up.
                               const std::optional<BVAPI> api = p->requestFor(action);
                               if (!api) return rx::empty<QList<BVWithdrawalManagerModel>>();
                               return savedThenListed(p->services, *api, hud);
                           })
                           .take(1)
                           .share();
    // The stream has more than one consumer, this one and the returned driver. share() above lets
    // them use one run; without it each would send its own request.
    rx::keepRunning(bag, saved);

    return {p->items.asDriver(), p->enabled.asDriver(), p->expired.asDriver(), saved.asDriverOnErrorComplete()};
}
