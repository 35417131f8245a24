#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace sys { class JSON; }

// The records of the two checkouts and of the deposit methods. None fails to decode: a text field
// takes its key's text ("" for a missing key, null, array or object; a number or Boolean in its
// text form), a list field an empty list for anything but an array, a nested record one of empty
// texts. Amounts and times stay texts (times are Unix seconds).

// A payment or wallet app a checkout can open by its address.
struct BVCryptoChannel {
    QString name;
    QString scheme;

    BVCryptoChannel() = default;
    explicit BVCryptoChannel(const sys::JSON& json);
    static QList<BVCryptoChannel> list(const sys::JSON& array);
    friend bool operator==(const BVCryptoChannel&, const BVCryptoChannel&) = default;
};

// One deposit order, shared by both checkout answers.
struct BVBankCheckoutOrderInfo {
    QString id;
    QString ordersn;
    QString price;
    QString payprice;
    QString currencySymbol;
    QString statusText;
    QString paytypeText;
    QString createTime;
    QString expireTime;

    BVBankCheckoutOrderInfo() = default;
    explicit BVBankCheckoutOrderInfo(const sys::JSON& json);
    friend bool operator==(const BVBankCheckoutOrderInfo&, const BVBankCheckoutOrderInfo&) = default;
};

// The payee of a bank-transfer order.
struct BVBankCheckoutPayInfo {
    QString id;
    QString payBankname;
    QString payZhihangname;
    QString payShoukuan;
    QString payAccount;
    QString qrcode;
    QString paytypeText;
    QString ispcText;
    QString iswapText;
    QString subtypeText;
    QString banktypeText;
    QString statusText;
    QList<BVCryptoChannel> channels;

    BVBankCheckoutPayInfo() = default;
    explicit BVBankCheckoutPayInfo(const sys::JSON& json);
    friend bool operator==(const BVBankCheckoutPayInfo&, const BVBankCheckoutPayInfo&) = default;
};

struct BVBankCheckoutModel {
    BVBankCheckoutOrderInfo orderInfo;
    BVBankCheckoutPayInfo payInfo;
    QList<BVCryptoChannel> channels;

    BVBankCheckoutModel() = default;
    explicit BVBankCheckoutModel(const sys::JSON& json);
    friend bool operator==(const BVBankCheckoutModel&, const BVBankCheckoutModel&) = default;
};

// One receiving address of a crypto-currency order.
struct BVCryptoCheckoutPayinfo {
    QString id;
    QString coinType;
    QString networkType;
    QString addr;
    QString qrcode;
    QString createTime;

    BVCryptoCheckoutPayinfo() = default;
    explicit BVCryptoCheckoutPayinfo(const sys::JSON& json);
    friend bool operator==(const BVCryptoCheckoutPayinfo&, const BVCryptoCheckoutPayinfo&) = default;
};

struct BVCryptoCheckoutModel {
    BVBankCheckoutOrderInfo orderInfo;
    QList<BVCryptoCheckoutPayinfo> payInfo;  // the checkout uses the first
    QList<BVCryptoChannel> channels;

    BVCryptoCheckoutModel() = default;
    explicit BVCryptoCheckoutModel(const sys::JSON& json);
    friend bool operator==(const BVCryptoCheckoutModel&, const BVCryptoCheckoutModel&) = default;
};

// An outside payment target: `data` is read from "param"."data" only.
struct BVDepositThirdPayInfoModel {
    QString type;  // "app": a page inside the app
    QString data;  // the page's address

    BVDepositThirdPayInfoModel() = default;
    explicit BVDepositThirdPayInfoModel(const sys::JSON& json);
};

// The answer of a deposit: the order it opened.
struct BVDepositOrderModel {
    QString orderId;

    BVDepositOrderModel() = default;
    explicit BVDepositOrderModel(const sys::JSON& json);
};

struct BVThirdPayResultModel {
    bool isApp = false;
    QString url;
    QStringList schemes;
    QString orderId;  // the deposit order the page pays, where the opener knows it
    friend bool operator==(const BVThirdPayResultModel&, const BVThirdPayResultModel&) = default;
};

// One bank of a deposit method.
struct BVBanklistArr {
    QString name;
    QString code;
    bool isCheck = false;  // local

    BVBanklistArr() = default;
    explicit BVBanklistArr(const sys::JSON& json);
    friend bool operator==(const BVBanklistArr&, const BVBanklistArr&) = default;
};

struct BVDepositWayModel;

// The payment group of a deposit method; a blank `id` means none.
struct BVPayinfoGroup {
    QString id;
    QString name;
    QString logo;
    QString weigh;
    QString isRecommend;
    QList<BVDepositWayModel> waysModel;  // local: the group's methods, heaviest first
    int waySelectIndex = 0;              // local

    BVPayinfoGroup() = default;
    explicit BVPayinfoGroup(const sys::JSON& json);
    friend bool operator==(const BVPayinfoGroup&, const BVPayinfoGroup&);
};

// One deposit method.
struct BVDepositWayModel {
    QString id;
    QString network;
    QString weigh;
    QString name;
    QString tag;  // "usdt" and "bank_alipay" pay in the app's checkouts, others on a web page
    QList<BVCryptoChannel> channels;
    QString description;
    QString moneyRate;  // units of the method's currency per US dollar
    QString currencySymbol;
    QString currency;
    QString logoImg;
    QList<BVBanklistArr> banklistArr;
    BVPayinfoGroup payinfoGroup;
    QString isRecommend;
    bool isCheck = false;     // local
    int bankSelectIndex = 0;  // local: index into banklistArr

    BVDepositWayModel() = default;
    explicit BVDepositWayModel(const sys::JSON& json);
    friend bool operator==(const BVDepositWayModel&, const BVDepositWayModel&) = default;
};

inline bool operator==(const BVPayinfoGroup& a, const BVPayinfoGroup& b) {
    return a.id == b.id && a.name == b.name && a.logo == b.logo && a.weigh == b.weigh && a.isRecommend == b.isRecommend &&
           a.waysModel == b.waysModel && a.waySelectIndex == b.waySelectIndex;
}

// A row of the grouped method sheet: a method on its own, or a group with its methods.
struct BVDepositWayListItem {
    enum class Kind { way, group };
    Kind kind = Kind::way;
    BVDepositWayModel way;
    BVPayinfoGroup group;
    friend bool operator==(const BVDepositWayListItem&, const BVDepositWayListItem&) = default;
};
