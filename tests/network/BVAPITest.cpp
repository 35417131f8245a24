// The endpoint table against the server's REST API: every case's values, method, path and body
// keys as the API lists them, and the rules of the values.
#include "account/endpoints/BVAccountEndpoints.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVAPI.h"
#include "network/BVApiManager.h"
#include "network/BVAPISession.h"
#include "network/BVConsole.h"
#include "network/BVHttpResult.h"
#include "network/BVLoggerPlugin.h"
#include "network/BVNetworkEndpoints.h"
#include "network/BVNetworkError.h"
#include "network/BVSensitiveData.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shell/endpoints/BVShellEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "trade/endpoints/BVTradeEndpoints.h"

#include <QNetworkRequest>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Swaps the application's version for the length of a block. The version is process-wide state
// that other tests read too, so the value found on entry goes back when the scope ends, also when
// a failed ASSERT leaves the test early.
class VersionScope {
public:
    // The initializer list saves the old version before the body sets the new one. Setting first
    // would save the replacement, and the destructor would then restore nothing.
    explicit VersionScope(const QString& version) : m_saved(QCoreApplication::applicationVersion()) {
        QCoreApplication::setApplicationVersion(version);
    }
    // Scopes end in reverse order of their creation, so nested ones unwind to the version that
    // stood before the first.
    ~VersionScope() { QCoreApplication::setApplicationVersion(m_saved); }

private:
    // The version found on entry, held by value until the destructor puts it back.
    QString m_saved;
};

// Compact text of an object. QJsonObject keeps its keys sorted, so two objects with the same
// entries give the same text whatever order they were filled in. The text still tells "1" from 1,
// so a number sent as text shows up in a comparison.
QString json(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

// The N-th value of a case, distinct for each N so that a value sent under the wrong key, or a
// case taking its values in another order, shows; time stamps carry a fraction.
QString textAt(int n) { return QStringLiteral("v%1").arg(n); }
// Starts at 100 so that a number is not mistaken for a page, a size or a flag: the third value of
// a row, n = 2, is 102.
qint64 numberAt(int n) { return 100 + n; }
// The fraction of .75 tells truncation from rounding: stampAt(1) is 1700000001.75, which truncates
// to 1700000001 but would round to 1700000002. It is exact in binary, so comparisons need no
// tolerance.
double stampAt(int n) { return 1700000000 + n + 0.75; }
// One entry whose key and text both carry the number, so n = 4 gives k4 with v4. A single entry
// also keeps the order of entries out of the comparison.
BVAPI::TextMap dictionaryAt(int n) { return {{QStringLiteral("k%1").arg(n), textAt(n)}}; }

// Hands out the sample values of one row. The counter is shared by the methods and moves by one
// for each value, whatever its type, so a value's number is its position in the row. For
// startTime, the second value of positionHistory, that gives stampAt(1), and for page, the
// seventh, numberAt(6) = 106. listedBody() finds the same number from the contract, which is how
// the two sides are compared without passing samples between them.
struct Sampler {
    // Position of the next value, from 0. It has to start afresh for each row, so a sampler serves
    // one row.
    int next = 0;
    QString text() { return textAt(next++); }
    // The optional is filled on each call, so keys that are left out when their value is absent do
    // appear in the sampled bodies. The absent case has a test of its own below.
    std::optional<QString> optionalText() { return text(); }
    qint64 number() { return numberAt(next++); }
    double stamp() { return stampAt(next++); }
    BVAPI::TextMap dictionary() { return dictionaryAt(next++); }
    // Bytes of the next text. An upload has this as its first value, which is why the table test
    // expects textAt(0) back.
    QByteArray data() { return text().toUtf8(); }
};

// The samples of a row's values, in the row's order (a braced list is evaluated left to right).
#define SAMPLES(values) SAMPLES_A values()
// Walks a row's values, written as bracketed pairs with no commas between them. A macro does not
// expand again inside its own expansion, so A handles one pair and leaves the name B in front of
// the next, and B does the reverse. The empty pair of brackets that SAMPLES appends reaches one of
// them with no arguments, where __VA_OPT__ yields nothing and the walk stops. Two pairs run A, B,
// A(); a row without values is just A().
#define SAMPLES_A(...) __VA_OPT__(SAMPLE(__VA_ARGS__) SAMPLES_B)
// The other half of the walk. It must do the same as SAMPLES_A, or the values at odd positions
// would be treated differently from those at even ones.
#define SAMPLES_B(...) __VA_OPT__(SAMPLE(__VA_ARGS__) SAMPLES_A)
// Picks the sampler call by pasting the type onto SAMPLE_; the value's name is not used. The comma
// after each call is legal at the end of a braced list, so the last value needs no special
// treatment.
#define SAMPLE(type, name) SAMPLE_##type,
// These expansions name a local variable called sampler, which must be in scope where SAMPLES is
// used. Because they rely just on its method names, the same macros serve Sampler and
// SeededSampler. A new value type in the table needs a line here and a method in both samplers.
#define SAMPLE_TEXT sampler.text()
#define SAMPLE_OPTIONAL sampler.optionalText()
#define SAMPLE_INT sampler.number()
#define SAMPLE_DOUBLE sampler.stamp()
#define SAMPLE_MAP sampler.dictionary()
#define SAMPLE_DATA sampler.data()

// One value of every case in the tables.
std::vector<BVAPI> oneOfEachCase() {
    // The table is included as a list of lambdas that are called on the spot, one per row. Each
    // has its own sampler, so numbering restarts at 0 for every row. The tuple keeps the exact
    // type of each sample and std::apply spreads it over the factory's parameters, so a row whose
    // types do not fit its factory fails to compile. A row without values gives an empty tuple and
    // leaves the sampler unused, hence the attribute.
    return {
#define BVAPI_ENDPOINT(name, access, method, path, values, body) \
    [] {                                                         \
        [[maybe_unused]] Sampler sampler;                        \
        return std::apply(&BVEndpoint::name, std::tuple{SAMPLES(values)}); \
    }(),
#include "EveryEndpointTable.def"
#undef BVAPI_ENDPOINT
    };
}

// Values that stand out in any text (no seed is a part of another), each kept with the case it
// was made for, so that the log can be searched for every one.
struct SeededSampler {
    // Points at the caller's list and does not own it. The list must outlive the sampler; in the
    // lambda below it is declared first, so it does.
    QStringList* seeds;
    int next = 0;
    // Records the text and returns it: the comma operator runs the append and yields the
    // right-hand side. Values go through here so that none can be made without being searched for
    // later.
    QString seed(const QString& text) { return seeds->append(text), text; }
    // The closing q ends the number. Without it "Pv1" would be found inside "Pv10", and a harmless
    // value in the log would count as a hidden one.
    QString text() { return seed(QStringLiteral("Pv%1q").arg(next++)); }
    std::optional<QString> optionalText() { return text(); }
    // The seed is the decimal text of the number that is sent, for example 4711002 for the third
    // value. The search works if the log writes the number in plain digits. Seven digits starting
    // with 4711 are unlikely to turn up in a log line by chance.
    qint64 number() { return seed(QString::number(4711000 + next++)).toLongLong(); }
    // The seed is the whole part alone, while the value sent has .5 added. So 1800000001 is found
    // in a log that writes 1800000001.5 as well as in one that writes the truncated time stamp.
    double stamp() { return seed(QString::number(1800000000 + next++)).toDouble() + 0.5; }
    // The key is a fixed word and is not recorded; the text under it is the seed. A log that shows
    // the key but hides the text therefore passes.
    BVAPI::TextMap dictionary() { return {{QStringLiteral("field"), text()}}; }
    QByteArray data() { return text().toUtf8(); }
};

// A call together with the texts of the values it was made from, so that the log of one call is
// searched for its own values and not for those of the others.
struct SeededCall {
    BVAPI api;
    QStringList seeds;
};

// Same walk over the table as oneOfEachCase(), with a list of seeds beside each call. The call has
// to be built before the list is returned, since building it is what fills the list.
std::vector<SeededCall> oneOfEachCaseSeeded() {
    return {
#define BVAPI_ENDPOINT(name, access, method, path, values, body)             \
    [] {                                                                      \
        QStringList seeds;                                                    \
        [[maybe_unused]] SeededSampler sampler{&seeds};                       \
        BVAPI api = std::apply(&BVEndpoint::name, std::tuple{SAMPLES(values)});    \
        return SeededCall{std::move(api), seeds};                             \
    }(),
#include "EveryEndpointTable.def"
#undef BVAPI_ENDPOINT
    };
}

// Each endpoint as the API lists it: associated values (text unless typed), path, method and the
// body keys with the value each takes.
struct Contract {
    // Compared with the case name that the built endpoint reports. It is the key that joins a
    // contract to its row, so it must be unique here: the lookup takes the first match.
    const char* name;
    // Written as "name" or "name: type", parted by a comma and a space, or "none". The order
    // counts twice: the position of a name decides which sample is expected for it, and the names
    // are compared in order with the labels of the endpoint's text form.
    const char* values;
    const char* path;
    const char* method;
    // One item per body key. A bare key takes the value of the same name as it is. Brackets give
    // the source value, the rule it travels by, or both: "start_time" (startTime, time as text).
    // An equals sign gives a fixed value instead: "nums" = 3. The words "none (plain)" and
    // "multipart" stand for requests without a JSON body.
    const char* body;
};

// The expected side of the table test, written out by hand so that it does not depend on the table
// it checks. In tradeOrder, marginAmount is the fifth value, so the body must hold "baozhengjin"
// with "v4"; swapping two values of a row would show at once. Keys may stand in any order. The
// realauth row lists the keys for a document type that is none of the known ones, because the
// sampled authType is "v8"; the known types are tested separately further down.
const Contract contracts[] = {
        {"tradeNeedInfo", "futureId", "app.future/trade_info", "POST",
         R"("future_id" (futureId))"},
        {"tradeOrder", "tid, price, nums, multi, marginAmount, tradingCharge, ordertype, stoploss, stopProfit, discount, buytype, demoMode", "app.trading/create_order", "POST",
         R"("tid", "price", "nums", "multi", "baozhengjin" (marginAmount), "jiaoyi_price" (tradingCharge), "ordertype", "stoploss", "stop_profit" (stopProfit), "discount", "buytype", "moni" (demoMode))"},
        {"positionList", "futureId, demoMode", "app.trading/chicang", "POST",
         R"("future_id" (futureId), "moni" (demoMode))"},
        {"entrustOrderList", "futureId, demoMode", "app.trading/pending_order", "POST",
         R"("future_id" (futureId), "moni" (demoMode))"},
        {"positionOrderDetail", "ordersn", "app.trading/chicang_detail", "POST",
         R"("ordersn")"},
        {"positionOrderSetStopProfitStopLoss", "orderId, stopProfit, stopLoss, demoMode", "app.trading/loss_profit", "POST",
         R"("order_id" (orderId), "profit_price" (stopProfit), "loss_price" (stopLoss), "moni" (demoMode))"},
        {"entrustOrderUpdate", "orderId, price, nums, multi, stoploss, stopProfit, demoMode", "app.trading/update_pending_order", "POST",
         R"("order_id" (orderId), "price", "nums", "multi", "stoploss", "stop_profit" (stopProfit), "moni" (demoMode))"},
        {"entrustOrderDelete", "orderId, demoMode", "app.trading/del_pending_order", "POST",
         R"("order_id" (orderId), "moni" (demoMode))"},
        {"tradeCloseOrder", "orderId, demoMode", "app.trading/pingcang", "POST",
         R"("order_id" (orderId), "moni" (demoMode))"},
        {"tradeCloseOrders", "futureId, orderType, demoMode", "app.trading/pingcang_pro", "POST",
         R"("future_id" (futureId), "ordertype" (orderType), "moni" (demoMode))"},
        {"tradeCloseAllOrders", "demoMode", "app.trading/pingcang_all", "POST",
         R"("moni" (demoMode))"},
        {"positionHistory", "futureId, startTime: Double, endTime: Double, orderType, status, demoMode, page: Int, size: Int", "app.trading/finalOrder", "POST",
         R"("future_id" (futureId), "starttime" (startTime, time as text), "endtime" (endTime, time as text), "ordertype" (orderType), "status", "moni" (demoMode), "page" (number), "size" (number))"},
        {"positionHistoryDetail", "ordersn", "app.trading/order_detail", "POST",
         R"("ordersn")"},
        {"positionHistoryDelete", "orderId, demoMode", "app.trading/del_cancel_order", "POST",
         R"("order_id" (orderId), "moni" (demoMode))"},
        {"tradeMarginAlertLevel", "none", "app.index/get_trade_config", "POST",
         "none (plain)"},
        {"productCategory", "none", "app.future/get_future_type", "POST",
         "none (plain)"},
        {"protocolList", "is_hot, typeid, country, industry, keywords, demoMode, page: Int, nums: Int", "app.index/get_qihuo_list", "POST",
         R"("is_hot", "typeid", "country", "industry", "keywords", "moni" (demoMode), "page" (number), "nums" (number))"},
        {"hotProduct", "none", "app.index/get_hot_product", "POST",
         "none (plain)"},
        {"homeProduct", "none", "app.index/get_hot_product", "POST",
         "none (plain)"},
        {"protocolDetail", "futureId", "app.future/detail", "POST",
         R"("future_id" (futureId))"},
        {"protocolBasicInfo", "futureId", "app.future/base_detail", "POST",
         R"("future_id" (futureId))"},
        {"protocolPrice", "futureId", "app.future/price", "POST",
         R"("future_id" (futureId))"},
        {"protocolDetailInfo", "futureId", "app.future/info", "POST",
         R"("future_id" (futureId))"},
        {"protocolStrategy", "futureId", "app.future/get_futures_strategy", "POST",
         R"("futures_id" (futureId))"},
        {"protocolPriceRange", "productId, priceType", "app.future/pro_sentiment", "POST",
         R"("product_id" (productId), "price_type" (priceType))"},
        {"protocolTradeTime", "futureId", "app.future/get_trade_time_list", "POST",
         R"("timezone" = time zone, "future_id" (futureId))"},
        {"minuteLineData", "futureId, priceType", "app.future/get_thread_data", "POST",
         R"("period" = "1m", "future_id" (futureId), "price_type" (priceType))"},
        {"kLineData", "futureId, period, priceType, time, size: Int", "app.future/get_thread_data", "POST",
         R"("future_id" (futureId), "period", "price_type" (priceType), "time", "size" (number))"},
        {"userProduct", "demoMode", "app.products/get_user_products", "POST",
         R"("moni" (demoMode))"},
        {"addUserProduct", "futuresId", "app.products/add_user_products", "POST",
         R"("futures_id" (futuresId))"},
        {"deleteUserProduct", "futuresId", "app.products/del_user_products", "POST",
         R"("futures_id" (futuresId))"},
        {"sortUserProduct", "futuresId", "app.products/sort_product", "POST",
         R"("futures_id" (futuresId))"},
        {"addPriceAlert", "futureId, priceType: Int, price, priceDirection: Int, frequency: Int", "app.future/price_reminder", "POST",
         R"("future_id" (futureId), "price_type" (priceType, number), "price", "price_direction" (priceDirection, number), "frequency" (number))"},
        {"deletePriceAlert", "id", "app.future/delete_price_reminder", "POST",
         R"("id")"},
        {"priceAlertList", "futureId", "app.future/get_price_reminder", "POST",
         R"("future_id" (futureId))"},
        {"priceWatchSet", "futureId, priceType: Int, tipType, frequency", "app.future/fixaction", "POST",
         R"("future_id" (futureId), "price_type" (priceType, number), "tip_type" (tipType), "frequency")"},
        {"priceWatchDetail", "futureId", "app.future/fixaction_detail", "POST",
         R"("future_id" (futureId))"},
        {"deleteStockAlert", "id", "app.future/fixaction_delete", "POST",
         R"("future_id" (id))"},
        {"stockAlertList", "none", "app.future/fixaction_product", "POST",
         "none (plain)"},
        {"aiStrategy", "id", "app.call_ai/getAnalyzingProductList", "POST",
         R"("id")"},
        {"aiStrategyNowList", "isHot, typeId, page: Int, limit: Int", "app.call_ai/getAnalyzingList", "POST",
         R"("is_hot" (isHot), "typeid" (typeId), "page" (number), "limit" (number))"},
        {"aiStrategyOverList", "isHot, typeId, page: Int, limit: Int", "app.call_ai/getHitPatternList", "POST",
         R"("is_hot" (isHot), "typeid" (typeId), "page" (number), "limit" (number))"},
        {"aiStrategyNowDetail", "id", "app.call_ai/getAnalyzingDetail", "POST",
         R"("id")"},
        {"aiStrategyOverDetail", "id", "app.call_ai/getHitPatternDetail", "POST",
         R"("id")"},
        {"appleIDLogin", "code, regcode, deviceIdentifier", "app.user/appleLogin", "POST",
         R"("code", "regcode", "device_uuid" (deviceIdentifier))"},
        {"googleLogin", "idToken, regcode, deviceIdentifier", "app.user/google_auth", "POST",
         R"("id_token" (idToken), "device_uuid" (deviceIdentifier), "regcode", "kind" = "ios")"},
        {"facebookLogin", "accessToken, regcode, deviceIdentifier", "app.user/facebook_login", "POST",
         R"("access_token" (accessToken), "device_uuid" (deviceIdentifier), "regcode", "kind" = "ios")"},
        {"facebookJWTLogin", "jwt, nonce, regcode, deviceIdentifier", "app.user/facebook_login2", "POST",
         R"("jwt", "nonce", "device_uuid" (deviceIdentifier), "regcode", "kind" = "ios")"},
        {"twoStepLogin", "mobile, email, password, deviceIdentifier", "app.user/two_step_login", "POST",
         R"("mobile", "email", "password", "device_uuid" (deviceIdentifier))"},
        {"twoStepcredentialsLogin", "credentials, captcha, deviceIdentifier", "app.user/credentials_login", "POST",
         R"("credentials", "captcha", "device_uuid" (deviceIdentifier))"},
        {"loginStatusRecord", "deviceType, deviceName, code, ip, deviceIdentifier", "app.member/add_login_device", "POST",
         R"("deviceCat" = "ios", "deviceType", "deviceName", "code", "ip", "version" = app version (omitted when absent), "device_uuid" (deviceIdentifier))"},
        {"loginDeviceList", "none", "app.member/login_device", "POST",
         "none (plain)"},
        {"tokenCheck", "none", "app.index/check_login", "POST",
         "none (plain)"},
        {"logout", "none", "app.user/logout", "GET",
         "none (plain)"},
        {"sendSms", "mobile, event", "app.sms/send", "POST",
         R"("mobile", "event")"},
        {"sendEms", "email, event", "app.ems/send", "POST",
         R"("email", "event")"},
        {"registerCredential", "scene, email, mobile, captcha, method", "app.user/get_credentials", "POST",
         R"("scene", "email", "mobile", "captcha", "method")"},
        {"register", "credentials, password, regcode, deviceIdentifier", "app.user/credentials_register", "POST",
         R"("register_device" = "ios", "credentials", "password", "regcode", "device_uuid" (deviceIdentifier))"},
        {"passwordToCredential", "scene, password", "app.user/get_credentials", "POST",
         R"("scene", "password")"},
        {"resetPwdToCredential", "mobile, email, scene, captcha, method", "app.user/get_credentials", "POST",
         R"("mobile", "email", "scene", "captcha", "method")"},
        {"codeToCredential", "scene, captcha, method", "app.user/get_credentials", "POST",
         R"("scene", "captcha", "method")"},
        {"setTwoStepVerify", "method, type, credentials", "app.user/set_two_step_verify", "POST",
         R"("method", "type", "credentials")"},
        {"checkPwd", "oldpassword", "app.user/check_pwd", "POST",
         R"("oldpassword")"},
        {"changePassword", "credentials, newpassword, repassword", "app.user/credentials_editpwd", "POST",
         R"("credentials", "password" (newpassword), "repassword")"},
        {"setPassWord", "password, repassword", "app.user/change_emptypwd", "POST",
         R"("password", "repassword")"},
        {"resetPassword", "credentials, newpassword, repassword", "app.user/credentials_resetpwd", "POST",
         R"("credentials", "newpassword", "repassword")"},
        {"bindEmail", "email, captcha, credentials", "app.user/bind_email", "POST",
         R"("email", "captcha", "credentials")"},
        {"bindMobile", "mobile, captcha, credentials", "app.user/bind_mobile", "POST",
         R"("mobile", "captcha", "credentials")"},
        {"closeAccount", "reason", "app.user/apply_shutdown", "POST",
         R"("reason")"},
        {"cancelCloseAccount", "none", "app.user/cancel_shutdown", "POST",
         "none (plain)"},
        {"userInfo", "none", "app.user/userinfo", "GET",
         "none (plain)"},
        {"userBill", "none", "app.user/getUserBill", "GET",
         "none (plain)"},
        {"userAuthSee", "none", "app.user/see_auth", "POST",
         "none (plain)"},
        {"getRealauthStatus", "none", "app.user/get_auth_status", "POST",
         "none (plain)"},
        {"realauth", "familyName, realName, gender, birthday, country, countryCode, currentAddress, currentAddressCode, authType, idNumber, idValidityPeriod, frontphoto: optional text, backphoto: optional text, passportFront: optional text, passportBack: optional text, car: optional text, confidenceLevel: Double, facephoto", "app.user/realauth", "POST",
         R"("family_name" (familyName), "realname" (realName), "gender", "birthday", "country", "country_code" (countryCode), "current_address" (currentAddress), "current_address_code" (currentAddressCode), "authType", "confidence_level" (confidenceLevel, number), "facephoto", "valid_time" (idValidityPeriod), "frontphoto" (frontphoto, omitted when absent), "car_no" (idNumber))"},
        {"uploadFile", "value: data", "common/upload", "POST",
         "multipart"},
        {"avatarList", "none", "app.user/get_avatar_list", "POST",
         "none (plain)"},
        {"updateUserAvatar", "avatar", "app.user/profile", "POST",
         R"("avatar")"},
        {"updateDemoStatus", "demoMode", "app.user/profile", "POST",
         R"("moni" (demoMode))"},
        {"resetDemoAmount", "none", "app.member/reset_moni_amount", "POST",
         "none (plain)"},
        {"fundsDetail", "type, startTime: Double, endTime: Double, page: Int, size: Int, reshapeData", "app.user/amount_log2", "POST",
         R"("type", "page" (number), "size" (number), "starttime" (startTime, time as text), "endtime" (endTime, time as text), "reshape_data" (reshapeData), "timezone" = time zone)"},
        {"fundsChangeDetail", "id", "app.user/amount_log2_detail", "POST",
         R"("id")"},
        {"fundsAllAmount", "type, startTime: Double, endTime: Double", "app.user/amount_log2_amount", "POST",
         R"("type", "starttime" (startTime, time as text), "endtime" (endTime, time as text))"},
        {"amountLog", "type, startTime: Double, endTime: Double, orderType, payType, prono, page: Int, size: Int", "app.user/amount_log", "POST",
         R"("type", "page" (number), "size" (number), "starttime" (startTime, time as text), "endtime" (endTime, time as text), "ordertype" (orderType), "paytype" (payType), "prono")"},
        {"moneyList", "none", "app.user/money_list", "POST",
         "none (plain)"},
        {"payList", "none", "app.user/get_paylist", "POST",
         "none (plain)"},
        {"depositCoupon", "none", "app.user/get_coupon", "POST",
         "none (plain)"},
        {"depositSubmit", "network, type, money, currencySymbol, currencyCode, rmbPrice, couponId: optional text, idfa, idfv, adid, ipAddress, userAgent, bankcode: optional text", "app.user/recharge", "POST",
         R"("network", "type", "money", "currency_symbol" (currencySymbol), "currency_code" (currencyCode), "rmb_price" (rmbPrice), "idfa", "idfv", "adid", "bankcode" (omitted when absent), "ip_adresse" (ipAddress), "user_agent" (userAgent), "coupon_id" (couponId, omitted when absent))"},
        {"thirdDepositInfo", "orderId", "app.user/payonline", "POST",
         R"("orderid" (orderId))"},
        {"bankCheckout", "orderid", "app.user/get_payorder_info", "POST",
         R"("orderid")"},
        {"usdtCheckout", "orderid", "app.index/get_coin_list", "POST",
         R"("orderid")"},
        {"checkoutVoucher", "orderid, certImg", "app.user/add_xianxia_order", "POST",
         R"("orderid", "cert_img" (certImg))"},
        {"depositRecord", "startTime: Double, endTime: Double, status, page: Int, size: Int", "app.user/get_chongzhi_order", "POST",
         R"("page" (number), "size" (number), "start_time" (startTime, time as text), "end_time" (endTime, time as text), "status", "timezone" = time zone)"},
        {"depositRecordDetail", "id", "app.user/recharge_order_detail", "POST",
         R"("id")"},
        {"depositRecordDelete", "id", "app.recharge/delete_order", "POST",
         R"("id")"},
        {"withdrawConfig", "none", "app.index/get_withdraw_config", "POST",
         "none (plain)"},
        {"withdrawalMethods", "none", "app.withdraw/get_withdraw_type2", "POST",
         "none (plain)"},
        {"addWithdrawalMethods", "credentials, walletType, currency, channelId, content: text dictionary", "app.withdraw/add_wallet2", "POST",
         R"("credentials", "wallet_type" (walletType), "currency", "withdraw_channel_id" (channelId), "content" (JSON text of a dictionary))"},
        {"editWithdrawalMethods", "credentials, id, walletType, currency, channelId, content: text dictionary", "app.withdraw/edit_wallet2", "POST",
         R"("credentials", "id", "wallet_type" (walletType), "currency", "channel_id" (channelId), "content" (JSON text of a dictionary))"},
        {"deleteWithdrawalMethods", "credentials, id", "app.withdraw/delete_wallet2", "POST",
         R"("id", "credentials")"},
        {"updateDefaultWithdrawalMethods", "id", "app.withdraw/set_default_wallet2", "POST",
         R"("id")"},
        {"withdrawalSubmit", "id, money, rmbPrice", "app.withdraw/putforward2", "POST",
         R"("id", "money", "rmb_price" (rmbPrice))"},
        {"withdrawalRecord", "startTime: Double, endTime: Double, status, page: Int, size: Int", "app.user/get_tixian_order", "POST",
         R"("page" (number), "size" (number), "start_time" (startTime, time as text), "end_time" (endTime, time as text), "status", "timezone" = time zone)"},
        {"withdrawalRecordDetail", "id", "app.user/tixian_order_detail", "POST",
         R"("id")"},
        {"withdrawalRecordDelete", "id", "app.user/del_tixian_order", "POST",
         R"("id")"},
        {"messageCount", "none", "app.message/getUnreadCount", "POST",
         "none (plain)"},
        {"messageCenter", "type, page: Int", "app.message/getlist", "POST",
         R"("type", "page" (number))"},
        {"messageDetail", "rec_id", "app.message/getMessageDetails", "POST",
         R"("rec_id")"},
        {"messageSetRead", "recId", "app.message/setMessageForRead", "POST",
         R"("rec_id" (recId))"},
        {"messageReadAll", "none", "app.message/set_read_all", "POST",
         "none (plain)"},
        {"deleteMessage", "recId", "app.message/deletedMessage", "POST",
         R"("rec_id" (recId))"},
        {"noticePermission", "id", "app.message/notification_setting", "POST",
         R"("id")"},
        {"editPermission", "id, value", "app.message/change_notification_setting", "POST",
         R"("options_id" (id), "value")"},
        {"addFCMToken", "fcmToken, jpushId, lang", "app.message/add_fcm_token", "POST",
         R"("type" = "ios", "fcm_token" (fcmToken), "jpush_id" (jpushId), "lang")"},
        {"unBindFCM", "none", "app.message/unbind_fcm_token", "POST",
         R"("type" = "ios")"},
        {"updateUserLanguage", "none", "app.message/change_lang", "POST",
         "none (plain)"},
        {"announcementList", "uuid, page: Int, nums: Int", "app.index/content_list", "POST",
         R"("uuid", "page" (number), "nums" (number), "chaid" = 50)"},
        {"announcementRead", "uuid, message_ids", "app.index/set_annou_read", "POST",
         R"("uuid", "message_ids")"},
        {"newCategory", "none", "app.flash_news/news_cate", "POST",
         "none (plain)"},
        {"newList", "cateId, page: Int, size: Int", "app.flash_news/news", "POST",
         R"("cate_id" (cateId), "page" (number), "size" (number))"},
        {"newDetail", "id", "app.flash_news/news_detail", "POST",
         R"("id")"},
        {"breakingNewsList", "important, page: Int, size: Int", "app.flash_news/falsh", "POST",
         R"("important", "page" (number), "size" (number))"},
        {"breakingNewsDetail", "id", "app.flash_news/falsh_detail", "POST",
         R"("id")"},
        {"calendarFeature", "none", "app.flash_news/finance", "POST",
         R"("page" = 1, "size" = 20)"},
        {"calendarEconomic", "country, startTime: Int, endTime: Int, page: Int, size: Int", "app.flash_news/finance", "POST",
         R"("country", "page" (number), "size" (number), "start_time" (startTime, time as number), "end_time" (endTime, time as number))"},
        {"calendarList", "type, startTime: Int, endTime: Int, page: Int, size: Int", "app.flash_news/finance", "POST",
         R"("type", "page" (number), "size" (number), "start_time" (startTime, time as number), "end_time" (endTime, time as number))"},
        {"economicCalendar", "startTime: Int, endTime: Int, page: Int", "app.flash_news/finance", "POST",
         R"("page" (number), "size" = 20, "important" = 1, "start_time" (startTime, time as number), "end_time" (endTime, time as number))"},
        {"candleDetail", "id", "app.flash_news/finance_detail", "POST",
         R"("id")"},
        {"servicesList", "none", "app.index/get_services_list", "POST",
         "none (plain)"},
        {"question", "none", "app.cms_archives/get_question", "POST",
         "none (plain)"},
        {"questionDetail", "id", "app.cms_archives/details", "POST",
         R"("id")"},
        {"termsPreview", "id", "app.cms_archives/page", "POST",
         R"("id")"},
        {"submitFeedback", "value 1, value 2", "app.user/apps_yijian", "POST",
         R"("content" (value 1), "images" (value 2))"},
        {"feedbackList", "value: Int", "app.user/get_yijian_list", "POST",
         R"("page" (value, number))"},
        {"socketConfig", "none", "app.index/get_websocket_config", "POST",
         "none (plain)"},
        {"countrys", "none", "app.index/get_region", "GET",
         "none (plain)"},
        {"iPInfo", "none", "app.index/get_userip", "POST",
         "none (plain)"},
        {"versionInfo", "none", "app.common/last_version", "POST",
         R"("type" = "ios", "version" = app version (or "1.0.0" when absent))"},
        {"statement", "none", "app.index/get_statement", "POST",
         "none (plain)"},
        {"webviewUrl", "none", "app.index/get_webview_url", "POST",
         "none (plain)"},
        {"openScreenAds", "none", "app.user/app_advertising", "POST",
         "none (plain)"},
        {"homeBanner", "none", "app.index/block_list", "POST",
         R"("type" = "index_banner")"},
        {"homeNotice", "none", "app.index/gonggao_list", "POST",
         R"("nums" = 3)"},
        {"homeAffiche", "none", "app.index/notice_dialog", "POST",
         "none (plain)"},
        {"homeActiveAlert", "none", "app.activity/activity_dialog", "POST",
         "none (plain)"},
        {"homeCouponAlert", "none", "app.coupon/special_coupon", "POST",
         "none (plain)"},
        {"latestCoupons", "none", "app.coupon/check_coupon", "POST",
         "none (plain)"},
        {"userCoupon", "status, productId", "app.coupon/user_coupon", "POST",
         R"("status", "product_id" (productId))"},
        {"activityList", "page: Int", "app.activity/activity_list", "POST",
         R"("page" (number))"},
        {"activityDetail", "id", "app.activity/activity_detail", "POST",
         R"("id")"},
        {"pickUpActivities", "id", "app.coupon/get_coupon", "POST",
         R"("coupon_id" (id))"},
        {"userActiveBanner", "pageid", "app.activity/banner_activity", "POST",
         R"("pageid")"},
        {"inviteReward", "none", "app.user/recom_index", "POST",
         "none (plain)"},
        {"inviteMembers", "level: Int", "app.user/get_recom_user", "POST",
         R"("level" (number))"},
        {"inviteEarnings", "page: Int", "app.user/get_recom_log", "POST",
         R"("page" (number))"},
        {"inviteEarningsDetail", "id", "app.user/get_recom_log_detail", "POST",
         R"("id")"},
        {"withdrawCommission", "money", "app.user/rec_amount_transfer", "POST",
         R"("transfer_amount" (money))"},
        {"withdrawCommissionHistory", "page: Int", "app.user/rec_amount_transfer_log", "POST",
         R"("page" (number))"},
};

// The cases sent without parameters, the ones sent by GET and the ones whose values have no labels.
const QStringList plainCases{
    "socketConfig", "userAuthSee", "userBill", "messageCount", "messageReadAll", "countrys", "servicesList",
    "question", "moneyList", "payList", "depositCoupon", "getRealauthStatus", "inviteReward", "resetDemoAmount",
    "withdrawConfig", "statement", "webviewUrl", "iPInfo", "logout", "userInfo", "cancelCloseAccount",
    "openScreenAds", "withdrawalMethods", "avatarList", "latestCoupons", "homeProduct", "loginDeviceList",
    "homeAffiche", "homeActiveAlert", "homeCouponAlert", "tokenCheck", "updateUserLanguage", "productCategory",
    "hotProduct", "stockAlertList", "tradeMarginAlertLevel", "newCategory"};
// Compared as a complete set with the cases whose method is GET, so a case that changes its method
// must be changed here as well as in its contract. GET does not mean read-only: logout is here and
// counts as a write.
const QStringList getCases{"userBill", "countrys", "logout", "userInfo"};
// For these cases the names in the values column are there for the body column to refer to. They
// do not appear in the text form, so the label check expects an empty label in their place.
const QStringList unlabelledCases{"submitFeedback", "feedbackList", "uploadFile"};

// One value of a contract's values column. Its index in the list is the number of its sample.
struct ListedValue {
    // The label in the text form and the name by which the body column refers to the value.
    QString name;
    QString type; // "" (text), "Int", "Double", "optional text", "text dictionary" or "data"
};

// Reads a values column in order: "futureId, page: Int" gives futureId with an empty type and page
// with type Int.
QList<ListedValue> listedValues(const QString& column) {
    QList<ListedValue> out;
    // Needed because splitting would otherwise turn the word "none" into a text value of that
    // name.
    if (column == QLatin1String("none")) return out;
    // section() with index 1 is empty when there is no ": ", and the empty type is the mark for
    // text. Names and types must not contain a comma followed by a space, or they would be cut in
    // two.
    for (const QString& item : column.split(QStringLiteral(", ")))
        out.append({item.section(QStringLiteral(": "), 0, 0), item.section(QStringLiteral(": "), 1)});
    return out;
}

// Splits a body column at the commas between keys, not those inside brackets.
QStringList bodyItems(const QString& column) {
    QStringList items;
    QString item;
    // Number of brackets open at the current character. A plain split would break "starttime"
    // (startTime, time as text) at the comma inside it.
    int depth = 0;
    for (const QChar c : column) {
        // The depth changes before the comma test below, and the bracket itself is still added to
        // the item, since the pattern in listedBody() needs it.
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        // Only a comma outside brackets ends an item. It is dropped; the space after it goes to
        // the next item and is trimmed there.
        if (c == QLatin1Char(',') && depth == 0) {
            items << item.trimmed();
            item.clear();
        } else {
            item += c;
        }
    }
    // The last key has no comma after it, so it is still in the buffer. The same line returns
    // columns with a single item, such as "none (plain)".
    items << item.trimmed();
    return items;
}

// The value the sample of the listed value travels as under `rule`; a rule its type cannot take fails.
QJsonValue travelling(const ListedValue& value, int n, const QString& rule) {
    // Records a failure when the value's type is not in the list, but does not stop: the caller
    // still gets a value, so one wrong row does not hide the rest of the comparison.
    const auto expectType = [&](std::initializer_list<const char*> types) {
        for (const char* type : types)
            if (value.type == QLatin1String(type)) return;
        ADD_FAILURE() << value.name.toStdString() << " of type \"" << value.type.toStdString() << "\" cannot travel as "
                      << rule.toStdString();
    };
    if (rule == QLatin1String("time as text")) {
        expectType({"Double"});
        // Truncated by way of qint64 so that no exponent or fraction gets into the text: for n =
        // 1, 1700000001.75 becomes "1700000001".
        return QString::number(qint64(std::trunc(stampAt(n))));
    }
    // The dictionary goes as one string that holds JSON, not as a nested object: for n = 4 the
    // value is the text {"k4":"v4"}.
    if (rule == QLatin1String("JSON text of a dictionary")) {
        expectType({"text dictionary"});
        QJsonObject object;
        for (auto [key, text] : dictionaryAt(n).asKeyValueRange()) object.insert(key, text);
        return json(object);
    }
    // Here the rule just checks the type; the value comes from the type tests below. A Double sent
    // under "number", like confidenceLevel, therefore keeps its fraction.
    if (rule == QLatin1String("number") || rule == QLatin1String("time as number")) expectType({"Int", "Double"});
    // Samples are present, so the rule asks no more than that the type is optional. The text
    // itself comes from the last line of the function.
    if (rule == QLatin1String("omitted when absent")) expectType({"optional text"});
    if (value.type == QLatin1String("Int")) return double(numberAt(n));
    if (value.type == QLatin1String("Double")) return stampAt(n);
    // What is left must travel as plain text. A dictionary or data value that reaches this point
    // has no suitable rule in its contract and is reported.
    expectType({"", "optional text"});
    return textAt(n);
}

// The body the API lists for a value made of the samples; `version` is the app version.
QJsonObject listedBody(const Contract& contract, const QString& version) {
    // Builds the expected body from the contract alone, without asking the endpoint for anything.
    // The samples are made again from each value's position, so the result matches the real body
    // only if names, order, types and rules agree.
    const QList<ListedValue> values = listedValues(QLatin1String(contract.values));
    // Position of a value in the row, or -1 after a failure if the contract's own columns
    // disagree. The caller must test for -1 before it uses the result as an index.
    const auto indexOf = [&](const QString& name) {
        for (int i = 0; i < values.size(); ++i)
            if (values[i].name == name) return i;
        ADD_FAILURE() << contract.name << " lists no value " << name.toStdString();
        return -1;
    };
    // Group 1 is the key, group 2 the text in brackets, group 3 what follows the equals sign. In
    // "version" = app version (or "1.0.0" when absent) the brackets come after the equals sign, so
    // they belong to group 3 and group 2 is empty. The static keeps the pattern compiled between
    // calls.
    static const QRegularExpression keyPattern(QStringLiteral(R"re(^"([^"]+)"(?: \((.*)\))?(?: = (.*))?$)re"));
    // Tells a rule from a source name when brackets hold one word group. A rule missing from this
    // list would be taken for the name of a value, so a new rule has to be added here and in
    // travelling(). No value may be named like a rule.
    static const QStringList rules{"number", "time as text", "time as number", "omitted when absent", "JSON text of a dictionary"};
    QJsonObject body;
    for (const QString& item : bodyItems(QLatin1String(contract.body))) {
        // These requests have no JSON body, so the result stays an empty object, and body() of the
        // endpoint is expected to be empty too.
        if (item == QLatin1String("none (plain)") || item == QLatin1String("multipart")) continue;
        const auto match = keyPattern.match(item);
        // A misspelt item fails the test instead of being dropped, as its key would otherwise be
        // missing from the expected body without a hint why.
        if (!match.hasMatch()) {
            ADD_FAILURE() << contract.name << ": cannot read " << item.toStdString();
            continue;
        }
        const QString key = match.captured(1), fixed = match.captured(3);
        // A fixed value does not come from a sample, so the item is finished here and no value is
        // looked up for it.
        if (!fixed.isEmpty()) {
            // The first character decides how a fixed value is read. "ios" in quotes loses them
            // and stays text; the words for the time zone and the app version are replaced by the
            // current ones; the rest is a number, so 50 is sent as a number and not as "50". The
            // version is matched by its start because a note in brackets may follow it.
            if (fixed.startsWith(QLatin1Char('"'))) body.insert(key, fixed.mid(1, fixed.size() - 2));
            else if (fixed == QLatin1String("time zone")) body.insert(key, QString::fromUtf8(QTimeZone::systemTimeZoneId()));
            else if (fixed.startsWith(QLatin1String("app version"))) body.insert(key, version);
            else body.insert(key, fixed.toDouble());
            continue;
        }
        // For (startTime, time as text) this gives two words, for (number) one, and for a bare key
        // none.
        QStringList words = match.captured(2).isEmpty() ? QStringList() : match.captured(2).split(QStringLiteral(", "));
        // With no words, or with a rule as the first word, the value has the same name as the key:
        // "page" (number) takes page. Otherwise the first word is the source and is removed, so
        // that in both cases the rule, if there is one, is now first. The empty check has to come
        // before first(), which needs a non-empty list.
        const QString source = words.isEmpty() || rules.contains(words.first()) ? key : words.takeFirst();
        const int n = indexOf(source);
        // value(0) gives an empty rule when no words are left, which travelling() treats as no
        // rule. A source that was not found has already been reported and adds no key.
        if (n >= 0) body.insert(key, travelling(values[n], n, words.value(0)));
    }
    return body;
}

// A QSet has no fixed order, so the names are sorted before they are joined. Equal sets then give
// equal text, and when a comparison fails the two lists can be read side by side.
std::string sorted(const QSet<QString>& names) {
    QStringList list(names.begin(), names.end());
    list.sort();
    return list.join(QStringLiteral(", ")).toStdString();
}

// The labels of the text form: "name(label: value, value)".
QStringList labelsOf(const BVAPI& api) {
    const QString text = api.description();
    const qsizetype open = text.indexOf(QLatin1Char('('));
    // A case without values writes its bare name, with no brackets at all.
    if (open < 0) return {};
    QStringList labels;
    // The length leaves out the name, the opening bracket and the closing one. Splitting at a
    // comma and space is enough because the samples contain neither, and the sampled dictionary
    // has a single entry.
    for (const QString& part : text.mid(open + 1, text.size() - open - 2).split(QStringLiteral(", "))) {
        // A label begins with a letter. A value without one begins with something else, such as
        // the digit in feedbackList(100), a quotation mark or the asterisks of a masked value.
        const bool labelled = !part.isEmpty() && part.front().isLetter();
        // An unlabelled value leaves an empty entry, so the later labels keep their positions.
        labels << (labelled ? part.section(QStringLiteral(": "), 0, 0) : QString());
    }
    return labels;
}

// The request manager sits below the tables and names the one case it treats apart by its name: it
// is a case of a table, so that a renamed case cannot leave it checking a name that no request has.
// The writes whose callers tell a lost answer themselves are those the money paths and the
// account's irreversible steps make, each a write.
TEST(BVAPITable, TheCasesTheManagerTreatsApartAreCasesOfTheTables) {
    QSet<QString> made, held;
    for (const BVAPI& api : oneOfEachCase()) {
        made.insert(api.caseName());
        // From here on only the cases with the flag count. They are collected by name and compared
        // as a whole below, which catches a case that gained the flag as well as one that lost it.
        if (!api.callerShowsLostAnswer()) continue;
        held.insert(api.caseName());
        // The outcome of a write whose answer is lost is unknown, and that is what the caller has
        // to tell the user. A read can simply be made again, so the flag on a read would be wrong.
        EXPECT_FALSE(api.isReadOnly()) << api.caseName().toStdString();
    }
    EXPECT_TRUE(made.contains(BVApiManager::quietUnauthorizedCase()));
    const QStringList expected{"tradeOrder", "tradeCloseOrder", "tradeCloseOrders", "tradeCloseAllOrders", "entrustOrderUpdate",
                               "entrustOrderDelete", "positionOrderSetStopProfitStopLoss", "withdrawCommission", "depositSubmit",
                               "withdrawalSubmit", "pickUpActivities", "resetDemoAmount", "closeAccount", "setTwoStepVerify"};
    EXPECT_EQ(held, QSet<QString>(expected.begin(), expected.end()));
}

// Joins the rows of the endpoint table with the contracts by case name and compares them in two
// stages: inside the loop the details of a case that both sides have, after it the sets of names,
// so that a case on one side alone is reported too.
TEST(BVAPITable, EveryCaseIsTheEndpointTheApiLists) {
    const QString version = QStringLiteral("2.3.4");
    // Opened before the endpoints are made and kept until the end, because loginStatusRecord and
    // versionInfo put the app version in their bodies and the expected bodies use the same text.
    VersionScope scope(version);
    QSet<QString> listed, made, plain, get;
    for (const Contract& c : contracts) listed.insert(QLatin1String(c.name));
    for (const BVAPI& api : oneOfEachCase()) {
        const QString name = api.caseName();
        SCOPED_TRACE(name.toStdString());
        // Checked before the insert; a set would swallow the second entry and the comparison at
        // the end could not see it.
        EXPECT_FALSE(made.contains(name)) << "twice in the table";
        made.insert(name);
        // These two sets are filled before the contract is looked up, so that a case without a
        // contract is still counted in them.
        if (api.task() == BVAPI::Task::plain) plain.insert(name);
        if (api.method() == "GET") get.insert(name);
        const auto contract = std::find_if(std::begin(contracts), std::end(contracts),
                                           [&](const Contract& c) { return name == QLatin1String(c.name); });
        // Nothing to compare with, and the end iterator must not be dereferenced. The case is not
        // lost: its name is in the set of made cases but not in the listed ones, which fails the
        // comparison after the loop.
        if (contract == std::end(contracts)) continue;
        EXPECT_EQ(api.method().toStdString(), contract->method);
        EXPECT_EQ(api.path().toStdString(), contract->path);
        const QString body = QLatin1String(contract->body);
        // The task follows from the body column: its two special phrases mean plain and upload,
        // and any list of keys means JSON.
        EXPECT_EQ(api.task(), body == QLatin1String("none (plain)") ? BVAPI::Task::plain
                              : body == QLatin1String("multipart")  ? BVAPI::Task::upload
                                                                    : BVAPI::Task::json);
        if (api.task() == BVAPI::Task::upload) {
            EXPECT_EQ(api.uploadData(), textAt(0).toUtf8());
        }
        const auto built = api.body();
        // A fatal check, because the next statement reads the value, which must not be done on an
        // error. The error text is printed to say why the body could not be made.
        ASSERT_TRUE(built.has_value()) << built.error().toStdString();
        // The texts contain the complete bodies, so an extra key fails the test just as a missing
        // or wrong one does.
        EXPECT_EQ(json(*built).toStdString(), json(listedBody(*contract, version)).toStdString());
        QStringList labels;
        // Expected labels in the row's order. The unlabelled cases contribute one empty entry per
        // value, to match what labelsOf() returns for them.
        for (const ListedValue& v : listedValues(QLatin1String(contract->values)))
            labels << (unlabelledCases.contains(name) ? QString() : v.name);
        EXPECT_EQ(labelsOf(api).join(QLatin1Char(',')).toStdString(), labels.join(QLatin1Char(',')).toStdString());
    }
    // Equal only if each contract has a row in the table and each row has a contract. A new
    // endpoint therefore needs both.
    EXPECT_EQ(sorted(made), sorted(listed));
    EXPECT_EQ(sorted(plain), sorted(QSet<QString>(plainCases.begin(), plainCases.end())));
    EXPECT_EQ(sorted(get), sorted(QSet<QString>(getCases.begin(), getCases.end())));
}

TEST(BVAPITable, OptionalValuesAndAppVersionAreLeftOutWhenAbsent) {
    const auto deposit = BVEndpoint::depositSubmit("n", "t", "10", "$", "USD", "7.1", std::nullopt, "fa", "fv", "ad", "1.2.3.4", "ua", std::nullopt)
                             .body().value();
    // Thirteen keys are possible. Leaving out coupon_id and bankcode makes 11; had they been sent
    // as null or empty text, the size would still be 13.
    EXPECT_EQ(deposit.size(), 11);
    EXPECT_FALSE(deposit.contains(QStringLiteral("coupon_id")));
    EXPECT_FALSE(deposit.contains(QStringLiteral("bankcode")));
    // The counterpart: with both optional values given, both keys are back.
    EXPECT_EQ(BVEndpoint::depositSubmit("n", "t", "10", "$", "USD", "7.1", QString("c"), "fa", "fv", "ad", "ip", "ua", QString("b")).body()->size(), 13);

    // In force until the end of the test, so it covers both calls below. They treat a missing
    // version differently: versionInfo sends a default in its place, loginStatusRecord drops the
    // key.
    VersionScope noVersion(QString{});
    EXPECT_EQ(BVEndpoint::versionInfo().body()->value(QStringLiteral("version")).toString(), QStringLiteral("1.0.0"));
    EXPECT_FALSE(BVEndpoint::loginStatusRecord("1", "Phone", "GB", "1.2.3.4", "U").body()->contains(QStringLiteral("version")));
}

TEST(BVAPITable, TimeStampsTravelTruncatedAsTextOrAsNumbers) {
    EXPECT_EQ(BVEndpoint::fundsDetail("1", 1700000000.99, -2.5, 1, 20, "0").body()->value(QStringLiteral("starttime")), QJsonValue("1700000000"));
    // Truncation goes towards zero, so -2.5 becomes "-2"; rounding down would give "-3". The start
    // above shows the positive side, where .99 is cut off and not rounded up.
    EXPECT_EQ(BVEndpoint::fundsDetail("1", 1700000000.99, -2.5, 1, 20, "0").body()->value(QStringLiteral("endtime")), QJsonValue("-2"));
    // The calendar calls take whole seconds and send them as JSON numbers, so a text here would
    // fail even with the same digits.
    EXPECT_EQ(BVEndpoint::calendarList("1", 1700000000, 1700086400, 1, 20).body()->value(QStringLiteral("start_time")), QJsonValue(1700000000.0));
    // None of these can become a 64-bit integer: not-a-number and infinity have no integer value,
    // and 1e19 is above the limit of about 9.22e18. Converting them would be undefined behaviour
    // in C++, so body() has to return an error instead of a made-up time.
    for (double bad : {std::nan(""), double(INFINITY), 1e19}) {
        const auto body = BVEndpoint::depositRecord(bad, 0, "1", 1, 20).body();
        EXPECT_FALSE(body.has_value()) << bad;
    }
}

TEST(BVAPITable, WalletContentTravelsAsJsonText) {
    // An empty dictionary is still sent, as the text of an empty object; the key is not left out.
    EXPECT_EQ(BVEndpoint::addWithdrawalMethods("c", "1", "USDT", "9", {}).body()->value(QStringLiteral("content")), QJsonValue("{}"));
    // The address has a quotation mark in it, which has to be escaped inside the JSON text.
    // Parsing the text again proves that it comes back unchanged and does not tie the test to one
    // way of escaping.
    const auto edit = BVEndpoint::editWithdrawalMethods("c", "5", "1", "USDT", "9", {{"address", "T9x\"y"}}).body().value();
    EXPECT_EQ(QJsonDocument::fromJson(edit.value(QStringLiteral("content")).toString().toUtf8()).object().value(QStringLiteral("address")),
              QJsonValue("T9x\"y"));
    // Editing names this key differently from adding, which sends the channel as
    // withdraw_channel_id.
    EXPECT_EQ(edit.value(QStringLiteral("channel_id")), QJsonValue("9"));
}

TEST(BVAPITable, IdentityVerificationBodyDependsOnTheDocument) {
    // Varies just the document type and the two photos; the rest is fixed. The back page of the
    // passport follows the back photo, so passing nothing for back means that neither kind of back
    // is given.
    const auto realauth = [](const QString& type, std::optional<QString> front, std::optional<QString> back) {
        return BVEndpoint::realauth("Morgan", "Alex", "1", "1990-01-02", "GB", "44", "Leeds", "LS1", type, "N123", "2030-01-01",
                               front, back, QString("pf"), back ? std::optional<QString>(QString("pb")) : std::nullopt,
                               QString("car"), 0.93, "face")
            .body().value();
    };
    // The key lists hold the parts of the body that depend on the document. The list of present
    // keys must be complete, as its length goes into the expected size; the list of absent ones is
    // a selection. The photo is what frontphoto must carry.
    struct Case { QString type; std::optional<QString> front, back; QStringList present, absent; QString photo; };
    // The type chooses both the key for the document number and the source of the front photo: a
    // passport sends its own front page and a car document its own picture. An unknown type falls
    // back to the given front photo and to car_no. Without a back, the passport still sends the
    // backphoto key, while an identity card leaves it out.
    const Case cases[] = {
        {"id", QString("f"), QString("b"), {"frontphoto", "backphoto", "idcard"}, {"passport_no", "car_no"}, "f"},
        {"id", QString("f"), std::nullopt, {"frontphoto", "idcard"}, {"backphoto"}, "f"},
        {"passport", std::nullopt, std::nullopt, {"frontphoto", "backphoto", "passport_no"}, {"idcard"}, "pf"},
        {"car", QString("f"), std::nullopt, {"frontphoto", "car_no"}, {"backphoto", "idcard"}, "car"},
        {"other", QString("f"), std::nullopt, {"frontphoto", "car_no"}, {"backphoto"}, "f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        const QJsonObject body = realauth(c.type, c.front, c.back);
        for (const QString& key : c.present) EXPECT_TRUE(body.contains(key)) << key.toStdString();
        for (const QString& key : c.absent) EXPECT_FALSE(body.contains(key)) << key.toStdString();
        EXPECT_EQ(body.value(QStringLiteral("frontphoto")).toString(), c.photo);
        EXPECT_EQ(body.value(QStringLiteral("confidence_level")), QJsonValue(0.93));
        EXPECT_EQ(body.value(QStringLiteral("valid_time")), QJsonValue("2030-01-01"));
        // Twelve keys are sent for any of these documents, from family_name to valid_time. An
        // identity card with both photos adds three and makes 15, without the back photo 14. The
        // exact size catches a key that is in neither list.
        EXPECT_EQ(body.size(), 12 + c.present.size());
    }
    // The key is there but its text is empty, which the loop above cannot tell, since it checks
    // just that the key is present.
    EXPECT_EQ(realauth("passport", std::nullopt, std::nullopt).value(QStringLiteral("backphoto")), QJsonValue(""));
}

TEST(BVAPITable, UploadCarriesItsBytesAndEqualityIsStructural) {
    // The first two bytes are not valid UTF-8, so a detour through text would change them. The
    // space after the second escape is needed: the b of "bytes" is a hexadecimal digit and would
    // be read as part of the escape.
    const BVAPI upload = BVEndpoint::uploadFile("\xff\xd8 bytes");
    EXPECT_EQ(upload.task(), BVAPI::Task::upload);
    EXPECT_EQ(upload.path(), QStringLiteral("common/upload"));
    EXPECT_EQ(upload.uploadData(), QByteArray("\xff\xd8 bytes"));
    EXPECT_FALSE(upload.isReadOnly());
    EXPECT_EQ(upload, BVEndpoint::uploadFile("\xff\xd8 bytes"));
    // Same case, different bytes: equality has to look at the data as well as at the case.
    EXPECT_FALSE(upload == BVEndpoint::uploadFile("other"));
    EXPECT_EQ(BVEndpoint::protocolBasicInfo("7"), BVEndpoint::protocolBasicInfo("7"));
    // Same value but another case, so equal values alone are not enough.
    EXPECT_FALSE(BVEndpoint::protocolBasicInfo("7") == BVEndpoint::protocolDetail("7"));
    // These two have the same path, the same method and no body. Equality must therefore go by the
    // case and not by the request that results from it.
    EXPECT_FALSE(BVEndpoint::hotProduct() == BVEndpoint::homeProduct());
}

TEST(BVAPITable, OnlyReadsAreMarkedReadOnly) {
    // A choice of writes: trades, money, passwords, sign-in and small changes such as a watched
    // product. Logout is among them although it is sent by GET, so the mark cannot be derived from
    // the HTTP method.
    for (const BVAPI& api : {BVEndpoint::tradeOrder("1", "2", "1", "100", "5", "2", "1", "", "", "0", "1", "0"), BVEndpoint::tradeCloseAllOrders("0"),
                             BVEndpoint::entrustOrderDelete("1", "0"), BVEndpoint::withdrawalSubmit("1", "10", "7"),
                             BVEndpoint::depositSubmit("n", "t", "1", "$", "U", "1", std::nullopt, "", "", "", "", "", std::nullopt),
                             BVEndpoint::changePassword("c", "p", "p"), BVEndpoint::twoStepLogin("", "e", "p", "u"), BVEndpoint::logout(),
                             BVEndpoint::sendSms("1", "login"), BVEndpoint::addUserProduct("1")})
        EXPECT_FALSE(api.isReadOnly()) << api.caseName().toStdString();
    // The opposite direction: positionList and several others are sent by POST and are reads all
    // the same.
    for (const BVAPI& api : {BVEndpoint::userInfo(), BVEndpoint::socketConfig(), BVEndpoint::tokenCheck(), BVEndpoint::positionList("", "0"),
                             BVEndpoint::protocolList("1", "", "", "", "", "", 1, 20), BVEndpoint::messageCount()})
        EXPECT_TRUE(api.isReadOnly()) << api.caseName().toStdString();
}

TEST(BVAPITable, TextFormNamesTheValuesAndMasksSecrets) {
    EXPECT_EQ(BVEndpoint::socketConfig().description(), QStringLiteral("socketConfig"));
    EXPECT_EQ(BVEndpoint::protocolBasicInfo("101").description(), QStringLiteral("protocolBasicInfo(futureId: \"101\")"));
    // A value without a label is written alone, and a number has no quotation marks, unlike the
    // text value above.
    EXPECT_EQ(BVEndpoint::feedbackList(2).description(), QStringLiteral("feedbackList(2)"));
    // The mobile number is empty here but masked like the others, so the text form does not give
    // away which of the two ways of signing in was used.
    EXPECT_EQ(BVEndpoint::twoStepLogin("", "a@b.example", "Secret1", "U1").description(),
              QStringLiteral("twoStepLogin(mobile: ******, email: ******, password: ******, deviceIdentifier: ******)"));
    const QString realauth = BVEndpoint::realauth("Morgan", "Alex", "1", "1990-01-02", "GB", "44", "Leeds", "LS1", "id", "N123", "2030",
                                             std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0.9, "f")
                                 .description();
    for (const char* secret : {"Morgan", "Alex", "1990-01-02", "N123"}) EXPECT_FALSE(realauth.contains(QLatin1String(secret))) << secret;
    // Both tokens contain the word, so a single search covers them. The language code is not part
    // of the check.
    EXPECT_FALSE(BVEndpoint::addFCMToken("fcm-secret", "jp-secret", "en").description().contains(QLatin1String("secret")));
}

TEST(BVAPITable, HeadersCarryLanguageContentTypeAndTheTokenEvenWhenEmpty) {
    // The session's token is shared by the whole process and an earlier test may have set one.
    // Without clearing it, the last header would depend on the order of the tests.
    BVAPISession::clearToken();
    const BVAPI::Headers headers = BVEndpoint::userInfo().headers();
    // Fatal, because the lines below index into the list. It also makes the order of the headers
    // part of the test.
    ASSERT_EQ(headers.size(), 3);
    EXPECT_EQ(headers[0].first, QByteArray("language"));
    // The language itself is not pinned down, just that the header has a value.
    EXPECT_FALSE(headers[0].second.isEmpty());
    EXPECT_EQ(headers[1], std::make_pair(QByteArray("Content-Type"), QByteArray("application/json")));
    // A signed-out user sends the token header with an empty value; it is not left out.
    EXPECT_EQ(headers[2], std::make_pair(QByteArray("token"), QByteArray()));
    EXPECT_FALSE(isLoggedIn());
}

// Every endpoint of the table, with a distinct value in each place, through the request log as the
// session hands it the request (its headers and the body sent) and three kinds of result.
QStringList loggedLines(const BVAPI& api) {
    // Filled by the console sink through a reference, so the sink must be gone before this
    // function returns.
    QStringList lines;
    BVConsole::setSink([&](const QString& line) { lines << line; });
    // Nothing is sent: the request exists to be handed to the logger. The base ends in a slash,
    // because resolving a relative path replaces what follows the last slash and would otherwise
    // drop the "api" part.
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:9/api/")).resolved(QUrl(api.path())));
    for (const auto& [name, value] : api.headers()) request.setRawHeader(name, value);
    QByteArray body;
    // A body that cannot be made is logged as an empty object, so that this helper can be used
    // with any call.
    if (api.task() == BVAPI::Task::json) body = QJsonDocument(api.body().value_or(QJsonObject())).toJson(QJsonDocument::Compact);
    // Shaped like a form upload, with the file's bytes between the part's header and the closing
    // boundary, so that the logger meets the bytes where it would in a real request.
    if (api.task() == BVAPI::Task::upload)
        body = "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\n"
               + api.uploadData() + "\r\n--b--\r\n";
    BVLoggerPlugin logger;
    logger.willSend(api, request, body);
    // The two answers carry the same marker text, once under a success status and once under a
    // server error, so that the caller can search for a leaked answer in both paths. The third
    // result has no status and an error, as after a lost connection.
    logger.didReceive(api, BVHttpResult{200, "{\"data\":{\"echo\":\"answer-body\"}}", std::nullopt, 0});
    logger.didReceive(api, BVHttpResult{500, "{\"message\":\"answer-body\"}", std::nullopt, 0});
    logger.didReceive(api, BVHttpResult{0, {}, BVNetworkError::make(BVNetworkError::timedOut, QStringLiteral("timed out")), 0});
    // The sink is shared by the process and holds a reference to a local list. Left in place, the
    // next console line from elsewhere would write to a destroyed object.
    BVConsole::setSink({});
    return lines;
}

TEST(BVAPIRequestLog, WritesNoValueOfAPrivateCallNoSecretAnywhereAndNoAnswerBody) {
    // Counts the values that may be logged and are. Without it the test would pass if the log
    // stopped writing values or the search did not match its format.
    int shownSomewhere = 0;
    for (const SeededCall& call : oneOfEachCaseSeeded()) {
        const BVAPI& api = call.api;
        SCOPED_TRACE(api.caseName().toStdString());
        const QString logged = loggedLines(api).join(QLatin1Char('\n'));
        // Shows that the call was logged at all; an empty log would satisfy each of the searches
        // below.
        ASSERT_TRUE(logged.contains(api.path()));
        EXPECT_FALSE(logged.contains(QLatin1String("answer-body")));
        // The values the log may not write: all of a private call's, and those sent under a secret
        // or personal key by any other (how the user is reached, the device's identifier).
        QStringList hidden;
        if (api.isPrivate()) hidden = call.seeds;
        // The body is what tells under which key a value travels. A call without a body gives an
        // empty object here and hides nothing further.
        const QJsonObject sent = api.body().value_or(QJsonObject());
        static const QStringList personal{"email", "mobile", "device_uuid", "uuid"};
        // A value is added as the text it would have in the log. Numbers are written with the 'f'
        // format and no decimals, because the default format would turn a large one into exponent
        // form, which would not equal its seed.
        for (auto it = sent.begin(); it != sent.end(); ++it)
            if (BVSensitiveData::isSensitiveKey(it.key()) || personal.contains(it.key()))
                hidden << (it.value().isString() ? it.value().toString() : QString::number(it.value().toDouble(), 'f', 0));
        // Each seed takes one of two ways: a hidden one must not occur in the log, any other may
        // occur and is counted if it does. A value that is not hidden and not logged is no
        // failure.
        for (const QString& seed : call.seeds) {
            if (hidden.contains(seed)) EXPECT_FALSE(logged.contains(seed)) << seed.toStdString() << " in\n" << logged.toStdString();
            else if (logged.contains(seed)) ++shownSomewhere;
        }
    }
    EXPECT_GT(shownSomewhere, 50);  // the other calls' values are written, so the search does find them
}

// The lines of a result: by status for an answer, by the URL-loading code for a failure, which also
// writes its own text form on a second line.
TEST(BVAPIRequestLog, EachResultWritesItsLines) {
    // Has no values, so its text form is the bare name and the expected lines can be put together
    // from it.
    const BVAPI api = BVEndpoint::statement();
    const QString name = api.description();
    // Makes an error as a failed transfer would, with a fixed detail text. Calling it again with
    // the same code gives the same description, which is what the expected lines rely on.
    const auto failure = [](int code) { return BVNetworkError::transport(code, QStringLiteral("detail")); };
    // A result and the exact lines it must write, in order. Answers write one line, chosen by
    // status, and the one for 401 does not name the call. Failures write two. The 201 row shows
    // that a status in the success range other than 200 goes the way of an unknown code, and the
    // last row that a failure with no wording of its own puts its description in both lines.
    const struct {
        BVHttpResult result;
        QStringList lines;
    } cases[] = {
        {{401, "{}", std::nullopt, 0}, {QStringLiteral("重新登录")}},
        {{400, "{}", std::nullopt, 0}, {name + QStringLiteral("-400其他地方处理了")}},
        {{200, "{}", std::nullopt, 0}, {QStringLiteral("请求正常200, ") + name}},
        {{201, "{}", std::nullopt, 0}, {name + QStringLiteral("---服务器未知错误码:201,请留意处理！！！")}},
        {{0, {}, failure(BVNetworkError::timedOut), 0}, {QStringLiteral("请求超时"), failure(BVNetworkError::timedOut).description()}},
        {{0, {}, failure(BVNetworkError::connectionLost), 0},
         {QStringLiteral("网络连接不可用或已丢失"), failure(BVNetworkError::connectionLost).description()}},
        {{0, {}, failure(BVNetworkError::cannotFindHost), 0},
         {QStringLiteral("主机解析或连接失败"), failure(BVNetworkError::cannotFindHost).description()}},
        {{0, {}, failure(BVNetworkError::secureConnectionFailed), 0},
         {QStringLiteral("会话任务失败：") + failure(BVNetworkError::secureConnectionFailed).description(),
          failure(BVNetworkError::secureConnectionFailed).description()}},
    };
    BVLoggerPlugin logger;
    for (const auto& c : cases) {
        // Fresh for each result, so that lines cannot carry over from one row to the next.
        QStringList lines;
        BVConsole::setSink([&](const QString& line) { lines << line; });
        logger.didReceive(api, c.result);
        // Taken out before the list goes out of scope at the end of this round, and before the
        // check, so that nothing written later gets into it.
        BVConsole::setSink({});
        // Compares the complete list, so an extra line fails as well. The status printed on
        // failure is 0 for each of the transfer errors; the lines tell those apart.
        EXPECT_EQ(lines, c.lines) << c.result.status;
    }
}

TEST(BVAPIRequestLog, TheCallsOfMoneyIdentityBindingsAndPersonalDataArePrivate) {
    // Stands for the bank details that a wallet carries in its dictionary. That is why both wallet
    // calls below must be private as a whole: the log masks by key, and a dictionary can hold keys
    // of its own.
    const BVAPI::TextMap account{{QStringLiteral("account"), QStringLiteral("GB29NWBK60161331926819")}};
    // The mark is a property of the case and not of its values, so short filler texts are enough
    // here. The request log test above relies on it: for a private call it expects that no value
    // is written, whatever its key. A new call that carries personal or payment data belongs in
    // this list.
    for (const BVAPI& api : {BVEndpoint::addWithdrawalMethods("c", "bank", "USD", "1", account), BVEndpoint::editWithdrawalMethods("c", "3", "bank", "USD", "1", account),
                             BVEndpoint::deleteWithdrawalMethods("c", "3"), BVEndpoint::withdrawalSubmit("3", "10", "7"),
                             BVEndpoint::depositSubmit("n", "t", "1", "$", "U", "1", std::nullopt, "", "", "", "", "", std::nullopt),
                             BVEndpoint::checkoutVoucher("o1", "http://h/uploads/voucher.png"), BVEndpoint::uploadFile("bytes"),
                             BVEndpoint::bindEmail("a@b.example", "1", "c"), BVEndpoint::bindMobile("7700900123", "1", "c"),
                             BVEndpoint::sendSms("7700900123", "bind"), BVEndpoint::sendEms("a@b.example", "bind"), BVEndpoint::updateUserAvatar("a.png"),
                             // sign-in, registration and password reset
                             BVEndpoint::twoStepLogin("7700900123", "a@b.example", "p", "U"), BVEndpoint::twoStepcredentialsLogin("c", "1", "U"),
                             BVEndpoint::appleIDLogin("c", "r", "U"), BVEndpoint::googleLogin("t", "r", "U"), BVEndpoint::facebookLogin("t", "r", "U"),
                             BVEndpoint::facebookJWTLogin("j", "n", "r", "U"), BVEndpoint::registerCredential("register", "a@b.example", "", "1", "email"),
                             BVEndpoint::register_("c", "p", "r", "U"), BVEndpoint::resetPwdToCredential("7700900123", "", "reset", "1", "mobile"),
                             BVEndpoint::resetPassword("c", "p", "p"),
                             BVEndpoint::fundsDetail("1", 0, 1, 1, 20, "1"), BVEndpoint::submitFeedback("text", "http://h/uploads/a.png"),
                             BVEndpoint::realauth("M", "A", "1", "1990-01-02", "GB", "44", "1 High Street", "LS1", "id", "N1", "2030",
                                             QString("front.png"), QString("back.png"), std::nullopt, std::nullopt, std::nullopt, 0.9, "face.png")})
        EXPECT_TRUE(api.isPrivate()) << api.caseName().toStdString();
    // Counter-examples, so that marking everything private would not pass. Market data is open,
    // and an order's values may be logged too, although it is a write that involves money.
    EXPECT_FALSE(BVEndpoint::protocolDetail("1").isPrivate());
    EXPECT_FALSE(BVEndpoint::tradeOrder("1", "2", "1", "100", "5", "2", "1", "", "", "0", "1", "0").isPrivate());
}

} // namespace
