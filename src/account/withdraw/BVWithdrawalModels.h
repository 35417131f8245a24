#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

namespace sys {
class JSON;
class NotificationCenter;
struct Notification;
} // namespace sys
struct BVUserModel;

// The withdrawal method records as the server describes them: the kinds of method offered
// (BVWithdrawalManagerModel) with the forms for a new account per currency and channel, and the
// accounts the user has stored (BVWithdrawalUserWallets). Reading never fails: missing values give
// empty texts, empty lists and 0.

enum class BVWithdrawalFieldType { text, select, readonly };
// "text", "select", "readonly" exactly; none for anything else.
std::optional<BVWithdrawalFieldType> withdrawalFieldType(const QString& raw);

// One input field of a channel.
struct BVWithdrawalFormField {
    QString key;
    QString label;
    BVWithdrawalFieldType type = BVWithdrawalFieldType::text;
    QString placeholder;
    QStringList options;
    bool required = false;  // the value's text is exactly "1"
    QString value;

    BVWithdrawalFormField() = default;
    explicit BVWithdrawalFormField(const sys::JSON& json);
    friend bool operator==(const BVWithdrawalFormField&, const BVWithdrawalFormField&) = default;
};

// One payout channel of a currency, with its fields and the values that prefill them.
struct BVWithdrawalChannel {
    QString id;
    QString name;
    QString description;
    QString weigh;
    QString tixianRecharge;
    QString precision;
    QString min;
    QString max;
    QList<BVWithdrawalFormField> walletField;
    QMap<QString, QString> userWallet;

    BVWithdrawalChannel() = default;
    explicit BVWithdrawalChannel(const sys::JSON& json);
    friend bool operator==(const BVWithdrawalChannel&, const BVWithdrawalChannel&) = default;
};

// One currency a method pays out in.
struct BVWithdrawalCurrencyForm {
    QString currencyCode;
    QString currencySymbol;
    QList<BVWithdrawalChannel> channels;

    BVWithdrawalCurrencyForm() = default;
    explicit BVWithdrawalCurrencyForm(const sys::JSON& json);
    friend bool operator==(const BVWithdrawalCurrencyForm&, const BVWithdrawalCurrencyForm&) = default;
};

// One account the user stored for withdrawals.
struct BVWithdrawalUserWallets {
    QString id;
    QString type;
    QString withdrawChannelId;
    qint64 createTime = 0;
    qint64 updateTime = 0;
    QString logoImg;
    QString description;
    QString currencyCode;
    QString currencySymbol;
    QString currencyRate;
    QString walletTypeName;
    QString name;
    QString number;
    QMap<QString, QString> contentMap;

    BVWithdrawalUserWallets() = default;
    explicit BVWithdrawalUserWallets(const sys::JSON& json);
    friend bool operator==(const BVWithdrawalUserWallets&, const BVWithdrawalUserWallets&) = default;
};

// One kind of withdrawal method.
struct BVWithdrawalManagerModel {
    QString id;
    QString walletType;  // "bank", "usdt", or an outside wallet
    QString name;
    QString description;
    QString logoImg;
    QString limit;
    QStringList networkArr;
    QStringList bankArr;
    QList<BVWithdrawalCurrencyForm> currencyForms;
    QList<BVWithdrawalUserWallets> userWallets;

    BVWithdrawalManagerModel() = default;
    explicit BVWithdrawalManagerModel(const sys::JSON& json);
    friend bool operator==(const BVWithdrawalManagerModel&, const BVWithdrawalManagerModel&) = default;
};

// A flat description of one method.
struct BVWithdrawalMethodModel {
    QString id;
    QString iosPageType;
    QString moneyRate;
    QString currencySymbol;
    QString currency;
    QString name;
    QString subtitle;
    QString description;
    QString bankName;
    QString branchName;
    QString account;
    qint64 updateTime = 0;
    QString logoImg;
    QStringList bankList;  // only the elements that are texts

    BVWithdrawalMethodModel() = default;
    explicit BVWithdrawalMethodModel(const sys::JSON& json);
};

// A base-10 whole number: an optional sign and digits, nothing else, within 64 bits; 0 otherwise.
qint64 withdrawalWholeNumber(const QString& text);
// The same number, or none when the text is empty or does not read as one.
std::optional<qint64> withdrawalWholeNumberIfAny(const QString& text);
// The method list of an answer, in order.
QList<BVWithdrawalManagerModel> withdrawalMethodList(const QList<sys::JSON>& list);

// The account to choose in a list: the user's default by id, searched in list order, else the first
// account of the first kind that has one; none without accounts.
std::optional<BVWithdrawalUserWallets> defaultWallet(const QList<BVWithdrawalManagerModel>& list, const BVUserModel& user);
// The list a "updateWithdrawalMethod" notification carries under "list"; empty without one.
QList<BVWithdrawalManagerModel> methodList(const sys::Notification& notification);
// The account to highlight or choose for a list and the user (none without a user).
std::optional<BVWithdrawalUserWallets> pickSelectedWallet(const QList<BVWithdrawalManagerModel>& list,
                                                          const std::optional<BVUserModel>& user);
// Puts the notification's list (or an empty one) into `apply`.
template <class Relay>
void applyMethodListNotification(const sys::Notification& notification, const Relay& to) {
    to.accept(methodList(notification));
}
// Posts "updateWithdrawalMethod" with the list on `center`.
void postMethodList(sys::NotificationCenter& center, const QList<BVWithdrawalManagerModel>& list);
// The latest change (creation or update) over every account; none without accounts.
std::optional<qint64> latestWalletChange(const QList<BVWithdrawalManagerModel>& list);
// Whether a kind may take another account: the add button hides exactly when `limit` reads as a
// whole number equal to the number of stored accounts.
bool withdrawalKindFull(const BVWithdrawalManagerModel& kind);
// An address shortened for a row: a "usdt" number over 20 characters as its first 10, nine full
// stops and its last 10 (characters, not bytes); any other number whole.
QString withdrawalNumberText(const BVWithdrawalUserWallets& wallet);

Q_DECLARE_METATYPE(QList<BVWithdrawalManagerModel>)
