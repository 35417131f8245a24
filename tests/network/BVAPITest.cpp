// The endpoint table: every case's method, path and body, and the rules of the values.
#include "network/BVAPI.h"
#include "network/BVAPISession.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <cmath>

namespace {

struct Row {
    BVAPI api;
    const char* name;
    const char* method;
    const char* path;
    bool plain;
    QJsonObject body;
};

class VersionScope {
public:
    explicit VersionScope(const QString& version) : saved_(QCoreApplication::applicationVersion()) {
        QCoreApplication::setApplicationVersion(version);
    }
    ~VersionScope() { QCoreApplication::setApplicationVersion(saved_); }

private:
    QString saved_;
};

QString json(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

TEST(BVAPITable, EveryEndpointHasItsMethodPathAndBody) {
    VersionScope version(QStringLiteral("2.3.4"));
    const QString TZ = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const QString VERSION = QStringLiteral("2.3.4");
    // Each value is distinct ("vN" for the N-th text, 100+N for whole numbers, time stamps with a
    // fraction), so a value sent under the wrong key shows.
    const Row rows[] = {
        {BVAPI::tradeNeedInfo(QStringLiteral("v0")), "tradeNeedInfo", "POST", "app.future/trade_info", false, {{"future_id", "v0"}}},
        {BVAPI::tradeOrder(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5"), QStringLiteral("v6"), QStringLiteral("v7"), QStringLiteral("v8"), QStringLiteral("v9"), QStringLiteral("v10"), QStringLiteral("v11")), "tradeOrder", "POST", "app.trading/create_order", false, {{"tid", "v0"}, {"price", "v1"}, {"nums", "v2"}, {"multi", "v3"}, {"baozhengjin", "v4"}, {"jiaoyi_price", "v5"}, {"ordertype", "v6"}, {"stoploss", "v7"}, {"stop_profit", "v8"}, {"discount", "v9"}, {"buytype", "v10"}, {"moni", "v11"}}},
        {BVAPI::positionList(QStringLiteral("v0"), QStringLiteral("v1")), "positionList", "POST", "app.trading/chicang", false, {{"future_id", "v0"}, {"moni", "v1"}}},
        {BVAPI::entrustOrderList(QStringLiteral("v0"), QStringLiteral("v1")), "entrustOrderList", "POST", "app.trading/pending_order", false, {{"future_id", "v0"}, {"moni", "v1"}}},
        {BVAPI::positionOrderDetail(QStringLiteral("v0")), "positionOrderDetail", "POST", "app.trading/chicang_detail", false, {{"ordersn", "v0"}}},
        {BVAPI::positionOrderSetStopProfitStopLoss(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3")), "positionOrderSetStopProfitStopLoss", "POST", "app.trading/loss_profit", false, {{"order_id", "v0"}, {"profit_price", "v1"}, {"loss_price", "v2"}, {"moni", "v3"}}},
        {BVAPI::entrustOrderUpdate(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5"), QStringLiteral("v6")), "entrustOrderUpdate", "POST", "app.trading/update_pending_order", false, {{"order_id", "v0"}, {"price", "v1"}, {"nums", "v2"}, {"multi", "v3"}, {"stoploss", "v4"}, {"stop_profit", "v5"}, {"moni", "v6"}}},
        {BVAPI::entrustOrderDelete(QStringLiteral("v0"), QStringLiteral("v1")), "entrustOrderDelete", "POST", "app.trading/del_pending_order", false, {{"order_id", "v0"}, {"moni", "v1"}}},
        {BVAPI::tradeCloseOrder(QStringLiteral("v0"), QStringLiteral("v1")), "tradeCloseOrder", "POST", "app.trading/pingcang", false, {{"order_id", "v0"}, {"moni", "v1"}}},
        {BVAPI::tradeCloseOrders(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "tradeCloseOrders", "POST", "app.trading/pingcang_pro", false, {{"future_id", "v0"}, {"ordertype", "v1"}, {"moni", "v2"}}},
        {BVAPI::tradeCloseAllOrders(QStringLiteral("v0")), "tradeCloseAllOrders", "POST", "app.trading/pingcang_all", false, {{"moni", "v0"}}},
        {BVAPI::positionHistory(QStringLiteral("v0"), 1700000001.75, 1700000002.75, QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5"), qint64(106), qint64(107)), "positionHistory", "POST", "app.trading/finalOrder", false, {{"future_id", "v0"}, {"starttime", "1700000001"}, {"endtime", "1700000002"}, {"ordertype", "v3"}, {"status", "v4"}, {"moni", "v5"}, {"page", 106}, {"size", 107}}},
        {BVAPI::positionHistoryDetail(QStringLiteral("v0")), "positionHistoryDetail", "POST", "app.trading/order_detail", false, {{"ordersn", "v0"}}},
        {BVAPI::positionHistoryDelete(QStringLiteral("v0"), QStringLiteral("v1")), "positionHistoryDelete", "POST", "app.trading/del_cancel_order", false, {{"order_id", "v0"}, {"moni", "v1"}}},
        {BVAPI::tradeMarginAlertLevel(), "tradeMarginAlertLevel", "POST", "app.index/get_trade_config", true, {}},
        {BVAPI::productCategory(), "productCategory", "POST", "app.future/get_future_type", true, {}},
        {BVAPI::protocolList(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5"), qint64(106), qint64(107)), "protocolList", "POST", "app.index/get_qihuo_list", false, {{"is_hot", "v0"}, {"typeid", "v1"}, {"country", "v2"}, {"industry", "v3"}, {"keywords", "v4"}, {"moni", "v5"}, {"page", 106}, {"nums", 107}}},
        {BVAPI::hotProduct(), "hotProduct", "POST", "app.index/get_hot_product", true, {}},
        {BVAPI::homeProduct(), "homeProduct", "POST", "app.index/get_hot_product", true, {}},
        {BVAPI::protocolDetail(QStringLiteral("v0")), "protocolDetail", "POST", "app.future/detail", false, {{"future_id", "v0"}}},
        {BVAPI::protocolBasicInfo(QStringLiteral("v0")), "protocolBasicInfo", "POST", "app.future/base_detail", false, {{"future_id", "v0"}}},
        {BVAPI::protocolPrice(QStringLiteral("v0")), "protocolPrice", "POST", "app.future/price", false, {{"future_id", "v0"}}},
        {BVAPI::protocolDetailInfo(QStringLiteral("v0")), "protocolDetailInfo", "POST", "app.future/info", false, {{"future_id", "v0"}}},
        {BVAPI::protocolStrategy(QStringLiteral("v0")), "protocolStrategy", "POST", "app.future/get_futures_strategy", false, {{"futures_id", "v0"}}},
        {BVAPI::protocolPriceRange(QStringLiteral("v0"), QStringLiteral("v1")), "protocolPriceRange", "POST", "app.future/pro_sentiment", false, {{"product_id", "v0"}, {"price_type", "v1"}}},
        {BVAPI::protocolTradeTime(QStringLiteral("v0")), "protocolTradeTime", "POST", "app.future/get_trade_time_list", false, {{"timezone", TZ}, {"future_id", "v0"}}},
        {BVAPI::minuteLineData(QStringLiteral("v0"), QStringLiteral("v1")), "minuteLineData", "POST", "app.future/get_thread_data", false, {{"period", "1m"}, {"future_id", "v0"}, {"price_type", "v1"}}},
        {BVAPI::kLineData(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), qint64(104)), "kLineData", "POST", "app.future/get_thread_data", false, {{"future_id", "v0"}, {"period", "v1"}, {"price_type", "v2"}, {"time", "v3"}, {"size", 104}}},
        {BVAPI::userProduct(QStringLiteral("v0")), "userProduct", "POST", "app.products/get_user_products", false, {{"moni", "v0"}}},
        {BVAPI::addUserProduct(QStringLiteral("v0")), "addUserProduct", "POST", "app.products/add_user_products", false, {{"futures_id", "v0"}}},
        {BVAPI::deleteUserProduct(QStringLiteral("v0")), "deleteUserProduct", "POST", "app.products/del_user_products", false, {{"futures_id", "v0"}}},
        {BVAPI::sortUserProduct(QStringLiteral("v0")), "sortUserProduct", "POST", "app.products/sort_product", false, {{"futures_id", "v0"}}},
        {BVAPI::addPriceAlert(QStringLiteral("v0"), qint64(101), QStringLiteral("v2"), qint64(103), qint64(104)), "addPriceAlert", "POST", "app.future/price_reminder", false, {{"future_id", "v0"}, {"price_type", 101}, {"price", "v2"}, {"price_direction", 103}, {"frequency", 104}}},
        {BVAPI::deletePriceAlert(QStringLiteral("v0")), "deletePriceAlert", "POST", "app.future/delete_price_reminder", false, {{"id", "v0"}}},
        {BVAPI::priceAlertList(QStringLiteral("v0")), "priceAlertList", "POST", "app.future/get_price_reminder", false, {{"future_id", "v0"}}},
        {BVAPI::priceWatchSet(QStringLiteral("v0"), qint64(101), QStringLiteral("v2"), QStringLiteral("v3")), "priceWatchSet", "POST", "app.future/fixaction", false, {{"future_id", "v0"}, {"price_type", 101}, {"tip_type", "v2"}, {"frequency", "v3"}}},
        {BVAPI::priceWatchDetail(QStringLiteral("v0")), "priceWatchDetail", "POST", "app.future/fixaction_detail", false, {{"future_id", "v0"}}},
        {BVAPI::deleteStockAlert(QStringLiteral("v0")), "deleteStockAlert", "POST", "app.future/fixaction_delete", false, {{"future_id", "v0"}}},
        {BVAPI::stockAlertList(), "stockAlertList", "POST", "app.future/fixaction_product", true, {}},
        {BVAPI::aiStrategy(QStringLiteral("v0")), "aiStrategy", "POST", "app.call_ai/getAnalyzingProductList", false, {{"id", "v0"}}},
        {BVAPI::aiStrategyNowList(QStringLiteral("v0"), QStringLiteral("v1"), qint64(102), qint64(103)), "aiStrategyNowList", "POST", "app.call_ai/getAnalyzingList", false, {{"is_hot", "v0"}, {"typeid", "v1"}, {"page", 102}, {"limit", 103}}},
        {BVAPI::aiStrategyOverList(QStringLiteral("v0"), QStringLiteral("v1"), qint64(102), qint64(103)), "aiStrategyOverList", "POST", "app.call_ai/getHitPatternList", false, {{"is_hot", "v0"}, {"typeid", "v1"}, {"page", 102}, {"limit", 103}}},
        {BVAPI::aiStrategyNowDetail(QStringLiteral("v0")), "aiStrategyNowDetail", "POST", "app.call_ai/getAnalyzingDetail", false, {{"id", "v0"}}},
        {BVAPI::aiStrategyOverDetail(QStringLiteral("v0")), "aiStrategyOverDetail", "POST", "app.call_ai/getHitPatternDetail", false, {{"id", "v0"}}},
        {BVAPI::appleIDLogin(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "appleIDLogin", "POST", "app.user/appleLogin", false, {{"code", "v0"}, {"regcode", "v1"}, {"device_uuid", "v2"}}},
        {BVAPI::googleLogin(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "googleLogin", "POST", "app.user/google_auth", false, {{"id_token", "v0"}, {"device_uuid", "v2"}, {"regcode", "v1"}, {"kind", "ios"}}},
        {BVAPI::facebookLogin(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "facebookLogin", "POST", "app.user/facebook_login", false, {{"access_token", "v0"}, {"device_uuid", "v2"}, {"regcode", "v1"}, {"kind", "ios"}}},
        {BVAPI::facebookJWTLogin(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3")), "facebookJWTLogin", "POST", "app.user/facebook_login2", false, {{"jwt", "v0"}, {"nonce", "v1"}, {"device_uuid", "v3"}, {"regcode", "v2"}, {"kind", "ios"}}},
        {BVAPI::twoStepLogin(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3")), "twoStepLogin", "POST", "app.user/two_step_login", false, {{"mobile", "v0"}, {"email", "v1"}, {"password", "v2"}, {"device_uuid", "v3"}}},
        {BVAPI::twoStepcredentialsLogin(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "twoStepcredentialsLogin", "POST", "app.user/credentials_login", false, {{"credentials", "v0"}, {"captcha", "v1"}, {"device_uuid", "v2"}}},
        {BVAPI::loginStatusRecord(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4")), "loginStatusRecord", "POST", "app.member/add_login_device", false, {{"deviceCat", "ios"}, {"deviceType", "v0"}, {"deviceName", "v1"}, {"code", "v2"}, {"ip", "v3"}, {"version", VERSION}, {"device_uuid", "v4"}}},
        {BVAPI::loginDeviceList(), "loginDeviceList", "POST", "app.member/login_device", true, {}},
        {BVAPI::tokenCheck(), "tokenCheck", "POST", "app.index/check_login", true, {}},
        {BVAPI::logout(), "logout", "GET", "app.user/logout", true, {}},
        {BVAPI::sendSms(QStringLiteral("v0"), QStringLiteral("v1")), "sendSms", "POST", "app.sms/send", false, {{"mobile", "v0"}, {"event", "v1"}}},
        {BVAPI::sendEms(QStringLiteral("v0"), QStringLiteral("v1")), "sendEms", "POST", "app.ems/send", false, {{"email", "v0"}, {"event", "v1"}}},
        {BVAPI::registerCredential(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4")), "registerCredential", "POST", "app.user/get_credentials", false, {{"scene", "v0"}, {"email", "v1"}, {"mobile", "v2"}, {"captcha", "v3"}, {"method", "v4"}}},
        {BVAPI::register_(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3")), "register", "POST", "app.user/credentials_register", false, {{"register_device", "ios"}, {"credentials", "v0"}, {"password", "v1"}, {"regcode", "v2"}, {"device_uuid", "v3"}}},
        {BVAPI::passwordToCredential(QStringLiteral("v0"), QStringLiteral("v1")), "passwordToCredential", "POST", "app.user/get_credentials", false, {{"scene", "v0"}, {"password", "v1"}}},
        {BVAPI::resetPwdToCredential(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4")), "resetPwdToCredential", "POST", "app.user/get_credentials", false, {{"mobile", "v0"}, {"email", "v1"}, {"scene", "v2"}, {"captcha", "v3"}, {"method", "v4"}}},
        {BVAPI::codeToCredential(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "codeToCredential", "POST", "app.user/get_credentials", false, {{"scene", "v0"}, {"captcha", "v1"}, {"method", "v2"}}},
        {BVAPI::setTwoStepVerify(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "setTwoStepVerify", "POST", "app.user/set_two_step_verify", false, {{"method", "v0"}, {"type", "v1"}, {"credentials", "v2"}}},
        {BVAPI::checkPwd(QStringLiteral("v0")), "checkPwd", "POST", "app.user/check_pwd", false, {{"oldpassword", "v0"}}},
        {BVAPI::changePassword(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "changePassword", "POST", "app.user/credentials_editpwd", false, {{"credentials", "v0"}, {"password", "v1"}, {"repassword", "v2"}}},
        {BVAPI::setPassWord(QStringLiteral("v0"), QStringLiteral("v1")), "setPassWord", "POST", "app.user/change_emptypwd", false, {{"password", "v0"}, {"repassword", "v1"}}},
        {BVAPI::resetPassword(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "resetPassword", "POST", "app.user/credentials_resetpwd", false, {{"credentials", "v0"}, {"newpassword", "v1"}, {"repassword", "v2"}}},
        {BVAPI::bindEmail(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "bindEmail", "POST", "app.user/bind_email", false, {{"email", "v0"}, {"captcha", "v1"}, {"credentials", "v2"}}},
        {BVAPI::bindMobile(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "bindMobile", "POST", "app.user/bind_mobile", false, {{"mobile", "v0"}, {"captcha", "v1"}, {"credentials", "v2"}}},
        {BVAPI::closeAccount(QStringLiteral("v0")), "closeAccount", "POST", "app.user/apply_shutdown", false, {{"reason", "v0"}}},
        {BVAPI::cancelCloseAccount(), "cancelCloseAccount", "POST", "app.user/cancel_shutdown", true, {}},
        {BVAPI::userInfo(), "userInfo", "GET", "app.user/userinfo", true, {}},
        {BVAPI::userBill(), "userBill", "GET", "app.user/getUserBill", true, {}},
        {BVAPI::userAuthSee(), "userAuthSee", "POST", "app.user/see_auth", true, {}},
        {BVAPI::getRealauthStatus(), "getRealauthStatus", "POST", "app.user/get_auth_status", true, {}},
        {BVAPI::avatarList(), "avatarList", "POST", "app.user/get_avatar_list", true, {}},
        {BVAPI::updateUserAvatar(QStringLiteral("v0")), "updateUserAvatar", "POST", "app.user/profile", false, {{"avatar", "v0"}}},
        {BVAPI::updateDemoStatus(QStringLiteral("v0")), "updateDemoStatus", "POST", "app.user/profile", false, {{"moni", "v0"}}},
        {BVAPI::resetDemoAmount(), "resetDemoAmount", "POST", "app.member/reset_moni_amount", true, {}},
        {BVAPI::fundsDetail(QStringLiteral("v0"), 1700000001.75, 1700000002.75, qint64(103), qint64(104), QStringLiteral("v5")), "fundsDetail", "POST", "app.user/amount_log2", false, {{"type", "v0"}, {"page", 103}, {"size", 104}, {"starttime", "1700000001"}, {"endtime", "1700000002"}, {"reshape_data", "v5"}, {"timezone", TZ}}},
        {BVAPI::fundsChangeDetail(QStringLiteral("v0")), "fundsChangeDetail", "POST", "app.user/amount_log2_detail", false, {{"id", "v0"}}},
        {BVAPI::fundsAllAmount(QStringLiteral("v0"), 1700000001.75, 1700000002.75), "fundsAllAmount", "POST", "app.user/amount_log2_amount", false, {{"type", "v0"}, {"starttime", "1700000001"}, {"endtime", "1700000002"}}},
        {BVAPI::amountLog(QStringLiteral("v0"), 1700000001.75, 1700000002.75, QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5"), qint64(106), qint64(107)), "amountLog", "POST", "app.user/amount_log", false, {{"type", "v0"}, {"page", 106}, {"size", 107}, {"starttime", "1700000001"}, {"endtime", "1700000002"}, {"ordertype", "v3"}, {"paytype", "v4"}, {"prono", "v5"}}},
        {BVAPI::moneyList(), "moneyList", "POST", "app.user/money_list", true, {}},
        {BVAPI::payList(), "payList", "POST", "app.user/get_paylist", true, {}},
        {BVAPI::depositCoupon(), "depositCoupon", "POST", "app.user/get_coupon", true, {}},
        {BVAPI::depositSubmit(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5"), QString("o6"), QStringLiteral("v7"), QStringLiteral("v8"), QStringLiteral("v9"), QStringLiteral("v10"), QStringLiteral("v11"), QString("o12")), "depositSubmit", "POST", "app.user/recharge", false, {{"network", "v0"}, {"type", "v1"}, {"money", "v2"}, {"currency_symbol", "v3"}, {"currency_code", "v4"}, {"rmb_price", "v5"}, {"idfa", "v7"}, {"idfv", "v8"}, {"adid", "v9"}, {"bankcode", "o12"}, {"ip_adresse", "v10"}, {"user_agent", "v11"}, {"coupon_id", "o6"}}},
        {BVAPI::thirdDepositInfo(QStringLiteral("v0")), "thirdDepositInfo", "POST", "app.user/payonline", false, {{"orderid", "v0"}}},
        {BVAPI::bankCheckout(QStringLiteral("v0")), "bankCheckout", "POST", "app.user/get_payorder_info", false, {{"orderid", "v0"}}},
        {BVAPI::usdtCheckout(QStringLiteral("v0")), "usdtCheckout", "POST", "app.index/get_coin_list", false, {{"orderid", "v0"}}},
        {BVAPI::checkoutVoucher(QStringLiteral("v0"), QStringLiteral("v1")), "checkoutVoucher", "POST", "app.user/add_xianxia_order", false, {{"orderid", "v0"}, {"cert_img", "v1"}}},
        {BVAPI::depositRecord(1700000000.75, 1700000001.75, QStringLiteral("v2"), qint64(103), qint64(104)), "depositRecord", "POST", "app.user/get_chongzhi_order", false, {{"page", 103}, {"size", 104}, {"start_time", "1700000000"}, {"end_time", "1700000001"}, {"status", "v2"}, {"timezone", TZ}}},
        {BVAPI::depositRecordDetail(QStringLiteral("v0")), "depositRecordDetail", "POST", "app.user/recharge_order_detail", false, {{"id", "v0"}}},
        {BVAPI::depositRecordDelete(QStringLiteral("v0")), "depositRecordDelete", "POST", "app.recharge/delete_order", false, {{"id", "v0"}}},
        {BVAPI::withdrawConfig(), "withdrawConfig", "POST", "app.index/get_withdraw_config", true, {}},
        {BVAPI::withdrawalMethods(), "withdrawalMethods", "POST", "app.withdraw/get_withdraw_type2", true, {}},
        {BVAPI::addWithdrawalMethods(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), BVAPI::TextMap{{"k", "v"}}), "addWithdrawalMethods", "POST", "app.withdraw/add_wallet2", false, {{"credentials", "v0"}, {"wallet_type", "v1"}, {"currency", "v2"}, {"withdraw_channel_id", "v3"}, {"content", R"({"k":"v"})"}}},
        {BVAPI::editWithdrawalMethods(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v4"), BVAPI::TextMap{{"k", "v"}}), "editWithdrawalMethods", "POST", "app.withdraw/edit_wallet2", false, {{"credentials", "v0"}, {"id", "v1"}, {"wallet_type", "v2"}, {"currency", "v3"}, {"channel_id", "v4"}, {"content", R"({"k":"v"})"}}},
        {BVAPI::deleteWithdrawalMethods(QStringLiteral("v0"), QStringLiteral("v1")), "deleteWithdrawalMethods", "POST", "app.withdraw/delete_wallet2", false, {{"id", "v1"}, {"credentials", "v0"}}},
        {BVAPI::updateDefaultWithdrawalMethods(QStringLiteral("v0")), "updateDefaultWithdrawalMethods", "POST", "app.withdraw/set_default_wallet2", false, {{"id", "v0"}}},
        {BVAPI::withdrawalSubmit(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "withdrawalSubmit", "POST", "app.withdraw/putforward2", false, {{"id", "v0"}, {"money", "v1"}, {"rmb_price", "v2"}}},
        {BVAPI::withdrawalRecord(1700000000.75, 1700000001.75, QStringLiteral("v2"), qint64(103), qint64(104)), "withdrawalRecord", "POST", "app.user/get_tixian_order", false, {{"page", 103}, {"size", 104}, {"start_time", "1700000000"}, {"end_time", "1700000001"}, {"status", "v2"}, {"timezone", TZ}}},
        {BVAPI::withdrawalRecordDetail(QStringLiteral("v0")), "withdrawalRecordDetail", "POST", "app.user/tixian_order_detail", false, {{"id", "v0"}}},
        {BVAPI::withdrawalRecordDelete(QStringLiteral("v0")), "withdrawalRecordDelete", "POST", "app.user/del_tixian_order", false, {{"id", "v0"}}},
        {BVAPI::messageCount(), "messageCount", "POST", "app.message/getUnreadCount", true, {}},
        {BVAPI::messageCenter(QStringLiteral("v0"), qint64(101)), "messageCenter", "POST", "app.message/getlist", false, {{"type", "v0"}, {"page", 101}}},
        {BVAPI::messageDetail(QStringLiteral("v0")), "messageDetail", "POST", "app.message/getMessageDetails", false, {{"rec_id", "v0"}}},
        {BVAPI::messageSetRead(QStringLiteral("v0")), "messageSetRead", "POST", "app.message/setMessageForRead", false, {{"rec_id", "v0"}}},
        {BVAPI::messageReadAll(), "messageReadAll", "POST", "app.message/set_read_all", true, {}},
        {BVAPI::deleteMessage(QStringLiteral("v0")), "deleteMessage", "POST", "app.message/deletedMessage", false, {{"rec_id", "v0"}}},
        {BVAPI::noticePermission(QStringLiteral("v0")), "noticePermission", "POST", "app.message/notification_setting", false, {{"id", "v0"}}},
        {BVAPI::editPermission(QStringLiteral("v0"), QStringLiteral("v1")), "editPermission", "POST", "app.message/change_notification_setting", false, {{"options_id", "v0"}, {"value", "v1"}}},
        {BVAPI::addFCMToken(QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")), "addFCMToken", "POST", "app.message/add_fcm_token", false, {{"type", "ios"}, {"fcm_token", "v0"}, {"jpush_id", "v1"}, {"lang", "v2"}}},
        {BVAPI::unBindFCM(), "unBindFCM", "POST", "app.message/unbind_fcm_token", false, {{"type", "ios"}}},
        {BVAPI::updateUserLanguage(), "updateUserLanguage", "POST", "app.message/change_lang", true, {}},
        {BVAPI::announcementList(QStringLiteral("v0"), qint64(101), qint64(102)), "announcementList", "POST", "app.index/content_list", false, {{"uuid", "v0"}, {"page", 101}, {"nums", 102}, {"chaid", 50}}},
        {BVAPI::announcementRead(QStringLiteral("v0"), QStringLiteral("v1")), "announcementRead", "POST", "app.index/set_annou_read", false, {{"uuid", "v0"}, {"message_ids", "v1"}}},
        {BVAPI::newCategory(), "newCategory", "POST", "app.flash_news/news_cate", true, {}},
        {BVAPI::newList(QStringLiteral("v0"), qint64(101), qint64(102)), "newList", "POST", "app.flash_news/news", false, {{"cate_id", "v0"}, {"page", 101}, {"size", 102}}},
        {BVAPI::newDetail(QStringLiteral("v0")), "newDetail", "POST", "app.flash_news/news_detail", false, {{"id", "v0"}}},
        {BVAPI::breakingNewsList(QStringLiteral("v0"), qint64(101), qint64(102)), "breakingNewsList", "POST", "app.flash_news/falsh", false, {{"important", "v0"}, {"page", 101}, {"size", 102}}},
        {BVAPI::breakingNewsDetail(QStringLiteral("v0")), "breakingNewsDetail", "POST", "app.flash_news/falsh_detail", false, {{"id", "v0"}}},
        {BVAPI::calendarFeature(), "calendarFeature", "POST", "app.flash_news/finance", false, {{"page", 1}, {"size", 20}}},
        {BVAPI::calendarEconomic(QStringLiteral("v0"), qint64(101), qint64(102), qint64(103), qint64(104)), "calendarEconomic", "POST", "app.flash_news/finance", false, {{"country", "v0"}, {"page", 103}, {"size", 104}, {"start_time", 101}, {"end_time", 102}}},
        {BVAPI::calendarList(QStringLiteral("v0"), qint64(101), qint64(102), qint64(103), qint64(104)), "calendarList", "POST", "app.flash_news/finance", false, {{"type", "v0"}, {"page", 103}, {"size", 104}, {"start_time", 101}, {"end_time", 102}}},
        {BVAPI::economicCalendar(qint64(100), qint64(101)), "economicCalendar", "POST", "app.flash_news/finance", false, {{"page", 1}, {"size", 20}, {"important", 1}, {"start_time", 100}, {"end_time", 101}}},
        {BVAPI::candleDetail(QStringLiteral("v0")), "candleDetail", "POST", "app.flash_news/finance_detail", false, {{"id", "v0"}}},
        {BVAPI::servicesList(), "servicesList", "POST", "app.index/get_services_list", true, {}},
        {BVAPI::question(), "question", "POST", "app.cms_archives/get_question", true, {}},
        {BVAPI::questionDetail(QStringLiteral("v0")), "questionDetail", "POST", "app.cms_archives/details", false, {{"id", "v0"}}},
        {BVAPI::termsPreview(QStringLiteral("v0")), "termsPreview", "POST", "app.cms_archives/page", false, {{"id", "v0"}}},
        {BVAPI::submitFeedback(QStringLiteral("v0"), QStringLiteral("v1")), "submitFeedback", "POST", "app.user/apps_yijian", false, {{"content", "v0"}, {"images", "v1"}}},
        {BVAPI::feedbackList(qint64(100)), "feedbackList", "POST", "app.user/get_yijian_list", false, {{"page", 100}}},
        {BVAPI::socketConfig(), "socketConfig", "POST", "app.index/get_websocket_config", true, {}},
        {BVAPI::countrys(), "countrys", "GET", "app.index/get_region", true, {}},
        {BVAPI::iPInfo(), "iPInfo", "POST", "app.index/get_userip", true, {}},
        {BVAPI::versionInfo(), "versionInfo", "POST", "app.common/last_version", false, {{"type", "ios"}, {"version", VERSION}}},
        {BVAPI::statement(), "statement", "POST", "app.index/get_statement", true, {}},
        {BVAPI::webviewUrl(), "webviewUrl", "POST", "app.index/get_webview_url", true, {}},
        {BVAPI::openScreenAds(), "openScreenAds", "POST", "app.user/app_advertising", true, {}},
        {BVAPI::homeBanner(), "homeBanner", "POST", "app.index/block_list", false, {{"type", "index_banner"}}},
        {BVAPI::homeNotice(), "homeNotice", "POST", "app.index/gonggao_list", false, {{"nums", 3}}},
        {BVAPI::homeAffiche(), "homeAffiche", "POST", "app.index/notice_dialog", true, {}},
        {BVAPI::homeActiveAlert(), "homeActiveAlert", "POST", "app.activity/activity_dialog", true, {}},
        {BVAPI::homeCouponAlert(), "homeCouponAlert", "POST", "app.coupon/special_coupon", true, {}},
        {BVAPI::latestCoupons(), "latestCoupons", "POST", "app.coupon/check_coupon", true, {}},
        {BVAPI::userCoupon(QStringLiteral("v0"), QStringLiteral("v1")), "userCoupon", "POST", "app.coupon/user_coupon", false, {{"status", "v0"}, {"product_id", "v1"}}},
        {BVAPI::activityList(qint64(100)), "activityList", "POST", "app.activity/activity_list", false, {{"page", 100}}},
        {BVAPI::activityDetail(QStringLiteral("v0")), "activityDetail", "POST", "app.activity/activity_detail", false, {{"id", "v0"}}},
        {BVAPI::pickUpActivities(QStringLiteral("v0")), "pickUpActivities", "POST", "app.coupon/get_coupon", false, {{"coupon_id", "v0"}}},
        {BVAPI::userActiveBanner(QStringLiteral("v0")), "userActiveBanner", "POST", "app.activity/banner_activity", false, {{"pageid", "v0"}}},
        {BVAPI::inviteReward(), "inviteReward", "POST", "app.user/recom_index", true, {}},
        {BVAPI::inviteMembers(qint64(100)), "inviteMembers", "POST", "app.user/get_recom_user", false, {{"level", 100}}},
        {BVAPI::inviteEarnings(qint64(100)), "inviteEarnings", "POST", "app.user/get_recom_log", false, {{"page", 100}}},
        {BVAPI::inviteEarningsDetail(QStringLiteral("v0")), "inviteEarningsDetail", "POST", "app.user/get_recom_log_detail", false, {{"id", "v0"}}},
        {BVAPI::withdrawCommission(QStringLiteral("v0")), "withdrawCommission", "POST", "app.user/rec_amount_transfer", false, {{"transfer_amount", "v0"}}},
        {BVAPI::withdrawCommissionHistory(qint64(100)), "withdrawCommissionHistory", "POST", "app.user/rec_amount_transfer_log", false, {{"page", 100}}},
    };
    int plain = 0, get = 0;
    QSet<int> seen;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.insert(int(row.api.kind()));
        EXPECT_EQ(row.api.caseName(), QLatin1String(row.name));
        EXPECT_EQ(row.api.method(), QByteArray(row.method));
        EXPECT_EQ(row.api.path(), QLatin1String(row.path));
        EXPECT_EQ(row.api.task() == BVAPI::Task::plain, row.plain);
        const auto body = row.api.body();
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(json(*body), json(row.body));
        plain += row.plain;
        get += row.api.method() == "GET";
    }
    EXPECT_EQ(seen.size() + 2, BVAPI::caseCount);  // realauth and uploadFile have their own tests
    EXPECT_EQ(plain, 37);
    EXPECT_EQ(get, 4);
}

TEST(BVAPITable, OptionalValuesAndAppVersionAreLeftOutWhenAbsent) {
    const auto deposit = BVAPI::depositSubmit("n", "t", "10", "$", "USD", "7.1", std::nullopt, "fa", "fv", "ad", "1.2.3.4", "ua", std::nullopt)
                             .body().value();
    EXPECT_EQ(deposit.size(), 11);
    EXPECT_FALSE(deposit.contains(QStringLiteral("coupon_id")));
    EXPECT_FALSE(deposit.contains(QStringLiteral("bankcode")));
    EXPECT_EQ(BVAPI::depositSubmit("n", "t", "10", "$", "USD", "7.1", QString("c"), "fa", "fv", "ad", "ip", "ua", QString("b")).body()->size(), 13);

    VersionScope noVersion(QString{});
    EXPECT_EQ(BVAPI::versionInfo().body()->value(QStringLiteral("version")).toString(), QStringLiteral("1.0.0"));
    EXPECT_FALSE(BVAPI::loginStatusRecord("1", "Phone", "GB", "1.2.3.4", "U").body()->contains(QStringLiteral("version")));
}

TEST(BVAPITable, TimeStampsTravelTruncatedAsTextOrAsNumbers) {
    EXPECT_EQ(BVAPI::fundsDetail("1", 1700000000.99, -2.5, 1, 20, "0").body()->value(QStringLiteral("starttime")), QJsonValue("1700000000"));
    EXPECT_EQ(BVAPI::fundsDetail("1", 1700000000.99, -2.5, 1, 20, "0").body()->value(QStringLiteral("endtime")), QJsonValue("-2"));
    EXPECT_EQ(BVAPI::calendarList("1", 1700000000, 1700086400, 1, 20).body()->value(QStringLiteral("start_time")), QJsonValue(1700000000.0));
    for (double bad : {std::nan(""), double(INFINITY), 1e19}) {
        const auto body = BVAPI::depositRecord(bad, 0, "1", 1, 20).body();
        EXPECT_FALSE(body.has_value()) << bad;
    }
}

TEST(BVAPITable, WalletContentTravelsAsJsonText) {
    EXPECT_EQ(BVAPI::addWithdrawalMethods("c", "1", "USDT", "9", {}).body()->value(QStringLiteral("content")), QJsonValue("{}"));
    const auto edit = BVAPI::editWithdrawalMethods("c", "5", "1", "USDT", "9", {{"address", "T9x\"y"}}).body().value();
    EXPECT_EQ(QJsonDocument::fromJson(edit.value(QStringLiteral("content")).toString().toUtf8()).object().value(QStringLiteral("address")),
              QJsonValue("T9x\"y"));
    EXPECT_EQ(edit.value(QStringLiteral("channel_id")), QJsonValue("9"));
}

TEST(BVAPITable, IdentityVerificationBodyDependsOnTheDocument) {
    const auto realauth = [](const QString& type, std::optional<QString> front, std::optional<QString> back) {
        return BVAPI::realauth("Morgan", "Alex", "1", "1990-01-02", "GB", "44", "Leeds", "LS1", type, "N123", "2030-01-01",
                               front, back, QString("pf"), back ? std::optional<QString>(QString("pb")) : std::nullopt,
                               QString("car"), 0.93, "face")
            .body().value();
    };
    struct Case { QString type; std::optional<QString> front, back; QStringList present, absent; QString photo; };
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
        EXPECT_EQ(body.size(), 12 + c.present.size());
    }
    EXPECT_EQ(realauth("passport", std::nullopt, std::nullopt).value(QStringLiteral("backphoto")), QJsonValue(""));
}

TEST(BVAPITable, UploadCarriesItsBytesAndEqualityIsStructural) {
    const BVAPI upload = BVAPI::uploadFile("\xff\xd8 bytes");
    EXPECT_EQ(upload.task(), BVAPI::Task::upload);
    EXPECT_EQ(upload.path(), QStringLiteral("common/upload"));
    EXPECT_EQ(upload.uploadData(), QByteArray("\xff\xd8 bytes"));
    EXPECT_FALSE(upload.isReadOnly());
    EXPECT_EQ(upload, BVAPI::uploadFile("\xff\xd8 bytes"));
    EXPECT_FALSE(upload == BVAPI::uploadFile("other"));
    EXPECT_EQ(BVAPI::protocolBasicInfo("7"), BVAPI::protocolBasicInfo("7"));
    EXPECT_FALSE(BVAPI::protocolBasicInfo("7") == BVAPI::protocolDetail("7"));
    EXPECT_FALSE(BVAPI::hotProduct() == BVAPI::homeProduct());
}

TEST(BVAPITable, OnlyReadsAreMarkedReadOnly) {
    for (const BVAPI& api : {BVAPI::tradeOrder("1", "2", "1", "100", "5", "2", "1", "", "", "0", "1", "0"), BVAPI::tradeCloseAllOrders("0"),
                             BVAPI::entrustOrderDelete("1", "0"), BVAPI::withdrawalSubmit("1", "10", "7"),
                             BVAPI::depositSubmit("n", "t", "1", "$", "U", "1", std::nullopt, "", "", "", "", "", std::nullopt),
                             BVAPI::changePassword("c", "p", "p"), BVAPI::twoStepLogin("", "e", "p", "u"), BVAPI::logout(),
                             BVAPI::sendSms("1", "login"), BVAPI::addUserProduct("1")})
        EXPECT_FALSE(api.isReadOnly()) << api.caseName().toStdString();
    for (const BVAPI& api : {BVAPI::userInfo(), BVAPI::socketConfig(), BVAPI::tokenCheck(), BVAPI::positionList("", "0"),
                             BVAPI::protocolList("1", "", "", "", "", "", 1, 20), BVAPI::messageCount()})
        EXPECT_TRUE(api.isReadOnly()) << api.caseName().toStdString();
}

TEST(BVAPITable, TextFormNamesTheValuesAndMasksSecrets) {
    EXPECT_EQ(BVAPI::socketConfig().description(), QStringLiteral("socketConfig"));
    EXPECT_EQ(BVAPI::protocolBasicInfo("101").description(), QStringLiteral("protocolBasicInfo(futureId: \"101\")"));
    EXPECT_EQ(BVAPI::feedbackList(2).description(), QStringLiteral("feedbackList(2)"));
    EXPECT_EQ(BVAPI::twoStepLogin("", "a@b.example", "Secret1", "U1").description(),
              QStringLiteral("twoStepLogin(mobile: \"\", email: \"a@b.example\", password: ******, deviceUUID: \"U1\")"));
    const QString realauth = BVAPI::realauth("Morgan", "Alex", "1", "1990-01-02", "GB", "44", "Leeds", "LS1", "id", "N123", "2030",
                                             std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0.9, "f")
                                 .description();
    for (const char* secret : {"Morgan", "Alex", "1990-01-02", "N123"}) EXPECT_FALSE(realauth.contains(QLatin1String(secret))) << secret;
    EXPECT_FALSE(BVAPI::addFCMToken("fcm-secret", "jp-secret", "en").description().contains(QLatin1String("secret")));
}

TEST(BVAPITable, HeadersCarryLanguageContentTypeAndTheTokenEvenWhenEmpty) {
    BVAPISession::clearToken();
    const BVAPI::Headers headers = BVAPI::userInfo().headers();
    ASSERT_EQ(headers.size(), 3);
    EXPECT_EQ(headers[0].first, QByteArray("language"));
    EXPECT_FALSE(headers[0].second.isEmpty());
    EXPECT_EQ(headers[1], std::make_pair(QByteArray("Content-Type"), QByteArray("application/json")));
    EXPECT_EQ(headers[2], std::make_pair(QByteArray("token"), QByteArray()));
    EXPECT_FALSE(isLoggedIn());
}

} // namespace
