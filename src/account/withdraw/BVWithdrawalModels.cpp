#include "account/withdraw/BVWithdrawalModels.h"

#include "account/keys/BVAccountNotificationNames.h"
#include "foundation/models/account/BVUserModel.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"

namespace {

QString withdrawalText(const sys::JSON& json, const char* key) { return json[key].stringValue(); }

QStringList withdrawalTexts(const sys::JSON& json, const char* key) {
    QStringList out;
    for (const sys::JSON& element : json[key].arrayValue()) out.append(element.stringValue());
    return out;
}

QMap<QString, QString> withdrawalTextMap(const sys::JSON& json, const char* key) {
    QMap<QString, QString> out;
    const sys::JSON value = json[key];
    if (!value.isObject()) return out;
    const QMap<QString, sys::JSON> members = value.dictionaryValue();
    for (auto it = members.begin(); it != members.end(); ++it) out.insert(it.key(), it.value().stringValue());
    return out;
}

template <class Record>
QList<Record> withdrawalRecords(const sys::JSON& json, const char* key) {
    QList<Record> out;
    for (const sys::JSON& element : json[key].arrayValue()) out.append(Record(element));
    return out;
}

} // namespace

std::optional<BVWithdrawalFieldType> withdrawalFieldType(const QString& raw) {
    if (raw == QLatin1String("text")) return BVWithdrawalFieldType::text;
    if (raw == QLatin1String("select")) return BVWithdrawalFieldType::select;
    if (raw == QLatin1String("readonly")) return BVWithdrawalFieldType::readonly;
    return std::nullopt;
}

std::optional<qint64> withdrawalWholeNumberIfAny(const QString& text) {
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))) i = 1;
    if (i >= text.size()) return std::nullopt;
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

qint64 withdrawalWholeNumber(const QString& text) { return withdrawalWholeNumberIfAny(text).value_or(0); }

BVWithdrawalFormField::BVWithdrawalFormField(const sys::JSON& json)
    : key(withdrawalText(json, "key")),
      label(withdrawalText(json, "label")),
      type(withdrawalFieldType(withdrawalText(json, "type")).value_or(BVWithdrawalFieldType::text)),
      placeholder(withdrawalText(json, "placeholder")),
      options(withdrawalTexts(json, "options")),
      required(!json["required"].isBool() && withdrawalText(json, "required") == QLatin1String("1")),
      value(withdrawalText(json, "value")) {}

BVWithdrawalChannel::BVWithdrawalChannel(const sys::JSON& json)
    : id(withdrawalText(json, "id")),
      name(withdrawalText(json, "name")),
      description(withdrawalText(json, "description")),
      weigh(withdrawalText(json, "weigh")),
      tixianRecharge(withdrawalText(json, "tixian_recharge")),
      precision(withdrawalText(json, "precision")),
      min(withdrawalText(json, "min")),
      max(withdrawalText(json, "max")),
      walletField(withdrawalRecords<BVWithdrawalFormField>(json, "wallet_field")),
      userWallet(withdrawalTextMap(json, "user_wallet")) {}

BVWithdrawalCurrencyForm::BVWithdrawalCurrencyForm(const sys::JSON& json)
    : currencyCode(withdrawalText(json, "currency_code")),
      currencySymbol(withdrawalText(json, "currency_symbol")),
      channels(withdrawalRecords<BVWithdrawalChannel>(json, "channels")) {}

BVWithdrawalUserWallets::BVWithdrawalUserWallets(const sys::JSON& json)
    : id(withdrawalText(json, "id")),
      type(withdrawalText(json, "type")),
      withdrawChannelId(withdrawalText(json, "withdraw_channel_id")),
      createTime(withdrawalWholeNumber(withdrawalText(json, "createtime"))),
      updateTime(withdrawalWholeNumber(withdrawalText(json, "updatetime"))),
      logoImg(withdrawalText(json, "logo_img")),
      description(withdrawalText(json, "description")),
      currencyCode(withdrawalText(json, "currency_code")),
      currencySymbol(withdrawalText(json, "currency_symbol")),
      currencyRate(withdrawalText(json, "rate")),
      walletTypeName(withdrawalText(json, "wallet_type_name")),
      name(withdrawalText(json, "name")),
      number(withdrawalText(json, "number")),
      contentMap(withdrawalTextMap(json, "wallet_content")) {}

BVWithdrawalManagerModel::BVWithdrawalManagerModel(const sys::JSON& json)
    : id(withdrawalText(json, "id")),
      walletType(withdrawalText(json, "wallet_type")),
      name(withdrawalText(json, "name")),
      description(withdrawalText(json, "description")),
      logoImg(withdrawalText(json, "logo_img")),
      limit(withdrawalText(json, "limit")),
      networkArr(withdrawalTexts(json, "network_arr")),
      bankArr(withdrawalTexts(json, "bank_arr")),
      currencyForms(withdrawalRecords<BVWithdrawalCurrencyForm>(json, "currency_forms")),
      userWallets(withdrawalRecords<BVWithdrawalUserWallets>(json, "user_wallets")) {}

BVWithdrawalMethodModel::BVWithdrawalMethodModel(const sys::JSON& json)
    : id(withdrawalText(json, "id")),
      iosPageType(withdrawalText(json, "ios_page_type")),
      moneyRate(withdrawalText(json, "money_rate")),
      currencySymbol(withdrawalText(json, "currency_symbol")),
      currency(withdrawalText(json, "currency")),
      name(withdrawalText(json, "name")),
      subtitle(withdrawalText(json, "subtitle")),
      description(withdrawalText(json, "description")),
      bankName(withdrawalText(json, "bank_name")),
      branchName(withdrawalText(json, "branch_name")),
      account(withdrawalText(json, "account")),
      updateTime(withdrawalWholeNumber(withdrawalText(json, "updatetime"))),
      logoImg(withdrawalText(json, "logo_img")) {
    for (const sys::JSON& element : json["banklist"].arrayValue())
        if (element.isString()) bankList.append(element.stringValue());
}

QList<BVWithdrawalManagerModel> withdrawalMethodList(const QList<sys::JSON>& list) {
    QList<BVWithdrawalManagerModel> out;
    out.reserve(list.size());
    for (const sys::JSON& element : list) out.append(BVWithdrawalManagerModel(element));
    return out;
}

std::optional<BVWithdrawalUserWallets> defaultWallet(const QList<BVWithdrawalManagerModel>& list, const BVUserModel& user) {
    for (const BVWithdrawalManagerModel& kind : list)
        for (const BVWithdrawalUserWallets& wallet : kind.userWallets)
            if (wallet.id == user.defaultWalletId) return wallet;
    for (const BVWithdrawalManagerModel& kind : list)
        if (!kind.userWallets.isEmpty()) return kind.userWallets.first();
    return std::nullopt;
}

QList<BVWithdrawalManagerModel> methodList(const sys::Notification& notification) {
    const QVariant list = notification.userInfo.value(QStringLiteral("list"));
    if (!list.canConvert<QList<BVWithdrawalManagerModel>>() || list.metaType() != QMetaType::fromType<QList<BVWithdrawalManagerModel>>())
        return {};
    return list.value<QList<BVWithdrawalManagerModel>>();
}

std::optional<BVWithdrawalUserWallets> pickSelectedWallet(const QList<BVWithdrawalManagerModel>& list,
                                                          const std::optional<BVUserModel>& user) {
    if (!user) return std::nullopt;
    return defaultWallet(list, *user);
}

void postMethodList(sys::NotificationCenter& center, const QList<BVWithdrawalManagerModel>& list) {
    center.post(BVNotificationName::updateWithdrawalMethod, {}, {{QStringLiteral("list"), QVariant::fromValue(list)}});
}

std::optional<qint64> latestWalletChange(const QList<BVWithdrawalManagerModel>& list) {
    std::optional<qint64> latest;
    for (const BVWithdrawalManagerModel& kind : list)
        for (const BVWithdrawalUserWallets& wallet : kind.userWallets)
            latest = std::max({latest.value_or(wallet.createTime), wallet.createTime, wallet.updateTime});
    return latest;
}

bool withdrawalKindFull(const BVWithdrawalManagerModel& kind) {
    const QString& limit = kind.limit;
    if (limit.isEmpty()) return false;
    qsizetype i = (limit[0] == QLatin1Char('+') || limit[0] == QLatin1Char('-')) ? 1 : 0;
    if (i >= limit.size()) return false;
    for (qsizetype j = i; j < limit.size(); ++j)
        if (limit[j] < QLatin1Char('0') || limit[j] > QLatin1Char('9')) return false;
    bool ok = false;
    const qint64 value = limit.toLongLong(&ok);
    return ok && value == kind.userWallets.size();
}

QString withdrawalNumberText(const BVWithdrawalUserWallets& wallet) {
    constexpr qsizetype kept = 10;
    if (wallet.type != QLatin1String("usdt")) return wallet.number;
    const auto characters = wallet.number.toUcs4();
    if (characters.size() <= 2 * kept) return wallet.number;
    const auto* first = reinterpret_cast<const char32_t*>(characters.constData());
    return QString::fromUcs4(first, kept) + QStringLiteral(".........") + QString::fromUcs4(first + characters.size() - kept, kept);
}
