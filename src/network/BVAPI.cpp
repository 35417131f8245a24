#include "network/BVAPI.h"

#include "network/BVAPISession.h"
#include "network/BVSensitiveData.h"
#include "sys/AppInfo.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <cmath>
#include <vector>

// The endpoint table. One row per case, in the order of BVAPI::Case:
//   name, read-only, method, path, values, body.
// Values: "label[:type]" with type s text (default), i whole number, d time stamp (Double),
// f floating number, o optional text, m text dictionary, b data; a label starting with "_" is
// printed without its label.
// Body, in insertion order: "key" takes the value of the same label, "key=label" another value;
// the value's type decides how it travels (text as a string, whole numbers as numbers, time stamps
// truncated to a string of digits, optional text omitted when absent, dictionaries as JSON text).
// "key=:text" and "key=#number" are fixed values; "key=@timezone", "key=@versionOrDefault" and
// "key=@versionIfAny" are computed when the body is built; "@realauth" and "@upload" are the two
// bodies with their own builder. An empty body is a plain request.

namespace {

struct Row {
    const char* name;
    bool readOnly;
    const char* method;
    const char* path;
    const char* values;
    const char* body;
};

constexpr Row rows[] = {
    {"tradeNeedInfo", true, "POST", "app.future/trade_info", "futureId", "future_id=futureId"},
    {"tradeOrder", false, "POST", "app.trading/create_order", "tid price nums multi baozhengjin jiaoyiPrice ordertype stoploss stopProfit discount buytype moni", "tid price nums multi baozhengjin jiaoyi_price=jiaoyiPrice ordertype stoploss stop_profit=stopProfit discount buytype moni"},
    {"positionList", true, "POST", "app.trading/chicang", "futureId moni", "future_id=futureId moni"},
    {"entrustOrderList", true, "POST", "app.trading/pending_order", "futureId moni", "future_id=futureId moni"},
    {"positionOrderDetail", true, "POST", "app.trading/chicang_detail", "ordersn", "ordersn"},
    {"positionOrderSetStopProfitStopLoss", false, "POST", "app.trading/loss_profit", "orderId stopProfit stopLoss moni", "order_id=orderId profit_price=stopProfit loss_price=stopLoss moni"},
    {"entrustOrderUpdate", false, "POST", "app.trading/update_pending_order", "orderId price nums multi stoploss stopProfit moni", "order_id=orderId price nums multi stoploss stop_profit=stopProfit moni"},
    {"entrustOrderDelete", false, "POST", "app.trading/del_pending_order", "orderId moni", "order_id=orderId moni"},
    {"tradeCloseOrder", false, "POST", "app.trading/pingcang", "orderId moni", "order_id=orderId moni"},
    {"tradeCloseOrders", false, "POST", "app.trading/pingcang_pro", "futureId orderType moni", "future_id=futureId ordertype=orderType moni"},
    {"tradeCloseAllOrders", false, "POST", "app.trading/pingcang_all", "moni", "moni"},
    {"positionHistory", true, "POST", "app.trading/finalOrder", "futureId startTime:d endTime:d orderType status moni page:i size:i", "future_id=futureId starttime=startTime endtime=endTime ordertype=orderType status moni page size"},
    {"positionHistoryDetail", true, "POST", "app.trading/order_detail", "ordersn", "ordersn"},
    {"positionHistoryDelete", false, "POST", "app.trading/del_cancel_order", "orderId moni", "order_id=orderId moni"},
    {"tradeMarginAlertLevel", true, "POST", "app.index/get_trade_config", "", ""},
    {"productCategory", true, "POST", "app.future/get_future_type", "", ""},
    {"protocolList", true, "POST", "app.index/get_qihuo_list", "is_hot typeid country industry keywords moni page:i nums:i", "is_hot typeid country industry keywords moni page nums"},
    {"hotProduct", true, "POST", "app.index/get_hot_product", "", ""},
    {"homeProduct", true, "POST", "app.index/get_hot_product", "", ""},
    {"protocolDetail", true, "POST", "app.future/detail", "futureId", "future_id=futureId"},
    {"protocolBasicInfo", true, "POST", "app.future/base_detail", "futureId", "future_id=futureId"},
    {"protocolPrice", true, "POST", "app.future/price", "futureId", "future_id=futureId"},
    {"protocolDetailInfo", true, "POST", "app.future/info", "futureId", "future_id=futureId"},
    {"protocolStrategy", true, "POST", "app.future/get_futures_strategy", "futureId", "futures_id=futureId"},
    {"protocolPriceRange", true, "POST", "app.future/pro_sentiment", "productId priceType", "product_id=productId price_type=priceType"},
    {"protocolTradeTime", true, "POST", "app.future/get_trade_time_list", "futureId", "timezone=@timezone future_id=futureId"},
    {"minuteLineData", true, "POST", "app.future/get_thread_data", "futureId priceType", "period=:1m future_id=futureId price_type=priceType"},
    {"kLineData", true, "POST", "app.future/get_thread_data", "futureId period priceType time size:i", "future_id=futureId period price_type=priceType time size"},
    {"userProduct", true, "POST", "app.products/get_user_products", "moni", "moni"},
    {"addUserProduct", false, "POST", "app.products/add_user_products", "futuresId", "futures_id=futuresId"},
    {"deleteUserProduct", false, "POST", "app.products/del_user_products", "futuresId", "futures_id=futuresId"},
    {"sortUserProduct", false, "POST", "app.products/sort_product", "futuresId", "futures_id=futuresId"},
    {"addPriceAlert", false, "POST", "app.future/price_reminder", "futureId priceType:i price priceDirection:i frequency:i", "future_id=futureId price_type=priceType price price_direction=priceDirection frequency"},
    {"deletePriceAlert", false, "POST", "app.future/delete_price_reminder", "id", "id"},
    {"priceAlertList", true, "POST", "app.future/get_price_reminder", "futureId", "future_id=futureId"},
    {"priceWatchSet", false, "POST", "app.future/fixaction", "futureId priceType:i tipType frequency", "future_id=futureId price_type=priceType tip_type=tipType frequency"},
    {"priceWatchDetail", true, "POST", "app.future/fixaction_detail", "futureId", "future_id=futureId"},
    {"deleteStockAlert", false, "POST", "app.future/fixaction_delete", "id", "future_id=id"},
    {"stockAlertList", true, "POST", "app.future/fixaction_product", "", ""},
    {"aiStrategy", true, "POST", "app.call_ai/getAnalyzingProductList", "id", "id"},
    {"aiStrategyNowList", true, "POST", "app.call_ai/getAnalyzingList", "isHot typeId page:i limit:i", "is_hot=isHot typeid=typeId page limit"},
    {"aiStrategyOverList", true, "POST", "app.call_ai/getHitPatternList", "isHot typeId page:i limit:i", "is_hot=isHot typeid=typeId page limit"},
    {"aiStrategyNowDetail", true, "POST", "app.call_ai/getAnalyzingDetail", "id", "id"},
    {"aiStrategyOverDetail", true, "POST", "app.call_ai/getHitPatternDetail", "id", "id"},
    {"appleIDLogin", false, "POST", "app.user/appleLogin", "code regcode deviceUUID", "code regcode device_uuid=deviceUUID"},
    {"googleLogin", false, "POST", "app.user/google_auth", "idToken regcode deviceUUID", "id_token=idToken device_uuid=deviceUUID regcode kind=:ios"},
    {"facebookLogin", false, "POST", "app.user/facebook_login", "accessToken regcode deviceUUID", "access_token=accessToken device_uuid=deviceUUID regcode kind=:ios"},
    {"facebookJWTLogin", false, "POST", "app.user/facebook_login2", "jwt nonce regcode deviceUUID", "jwt nonce device_uuid=deviceUUID regcode kind=:ios"},
    {"twoStepLogin", false, "POST", "app.user/two_step_login", "mobile email password deviceUUID", "mobile email password device_uuid=deviceUUID"},
    {"twoStepcredentialsLogin", false, "POST", "app.user/credentials_login", "credentials captcha deviceUUID", "credentials captcha device_uuid=deviceUUID"},
    {"loginStatusRecord", false, "POST", "app.member/add_login_device", "deviceType deviceName code ip deviceUUID", "deviceCat=:ios deviceType deviceName code ip version=@versionIfAny device_uuid=deviceUUID"},
    {"loginDeviceList", true, "POST", "app.member/login_device", "", ""},
    {"tokenCheck", true, "POST", "app.index/check_login", "", ""},
    {"logout", false, "GET", "app.user/logout", "", ""},
    {"sendSms", false, "POST", "app.sms/send", "mobile event", "mobile event"},
    {"sendEms", false, "POST", "app.ems/send", "email event", "email event"},
    {"registerCredential", false, "POST", "app.user/get_credentials", "scene email mobile captcha method", "scene email mobile captcha method"},
    {"register", false, "POST", "app.user/credentials_register", "credentials password regcode deviceUUID", "register_device=:ios credentials password regcode device_uuid=deviceUUID"},
    {"passwordToCredential", false, "POST", "app.user/get_credentials", "scene password", "scene password"},
    {"resetPwdToCredential", false, "POST", "app.user/get_credentials", "mobile email scene captcha method", "mobile email scene captcha method"},
    {"codeToCredential", false, "POST", "app.user/get_credentials", "scene captcha method", "scene captcha method"},
    {"setTwoStepVerify", false, "POST", "app.user/set_two_step_verify", "method type credentials", "method type credentials"},
    {"checkPwd", false, "POST", "app.user/check_pwd", "oldpassword", "oldpassword"},
    {"changePassword", false, "POST", "app.user/credentials_editpwd", "credentials newpassword repassword", "credentials password=newpassword repassword"},
    {"setPassWord", false, "POST", "app.user/change_emptypwd", "password repassword", "password repassword"},
    {"resetPassword", false, "POST", "app.user/credentials_resetpwd", "credentials newpassword repassword", "credentials newpassword repassword"},
    {"bindEmail", false, "POST", "app.user/bind_email", "email captcha credentials", "email captcha credentials"},
    {"bindMobile", false, "POST", "app.user/bind_mobile", "mobile captcha credentials", "mobile captcha credentials"},
    {"closeAccount", false, "POST", "app.user/apply_shutdown", "reason", "reason"},
    {"cancelCloseAccount", false, "POST", "app.user/cancel_shutdown", "", ""},
    {"userInfo", true, "GET", "app.user/userinfo", "", ""},
    {"userBill", true, "GET", "app.user/getUserBill", "", ""},
    {"userAuthSee", true, "POST", "app.user/see_auth", "", ""},
    {"getRealauthStatus", true, "POST", "app.user/get_auth_status", "", ""},
    {"realauth", false, "POST", "app.user/realauth", "familyName realName gender birthday country countryCode currentAddress currentAddressCode authType idNumber idValidityPeriod frontphoto:o backphoto:o passportFront:o passportBack:o car:o confidenceLevel:f facephoto", "@realauth"},
    {"uploadFile", false, "POST", "common/upload", "_data:b", "@upload"},
    {"avatarList", true, "POST", "app.user/get_avatar_list", "", ""},
    {"updateUserAvatar", false, "POST", "app.user/profile", "avatar", "avatar"},
    {"updateDemoStatus", false, "POST", "app.user/profile", "moni", "moni"},
    {"resetDemoAmount", false, "POST", "app.member/reset_moni_amount", "", ""},
    {"fundsDetail", true, "POST", "app.user/amount_log2", "type startTime:d endTime:d page:i size:i reshapeData", "type page size starttime=startTime endtime=endTime reshape_data=reshapeData timezone=@timezone"},
    {"fundsChangeDetail", true, "POST", "app.user/amount_log2_detail", "id", "id"},
    {"fundsAllAmount", true, "POST", "app.user/amount_log2_amount", "type startTime:d endTime:d", "type starttime=startTime endtime=endTime"},
    {"amountLog", true, "POST", "app.user/amount_log", "type startTime:d endTime:d orderType payType prono page:i size:i", "type page size starttime=startTime endtime=endTime ordertype=orderType paytype=payType prono"},
    {"moneyList", true, "POST", "app.user/money_list", "", ""},
    {"payList", true, "POST", "app.user/get_paylist", "", ""},
    {"depositCoupon", true, "POST", "app.user/get_coupon", "", ""},
    {"depositSubmit", false, "POST", "app.user/recharge", "network type money currencySymbol currencyCode rmbPrice couponId:o idfa idfv adid ipAdresse userAgent bankcode:o", "network type money currency_symbol=currencySymbol currency_code=currencyCode rmb_price=rmbPrice idfa idfv adid bankcode ip_adresse=ipAdresse user_agent=userAgent coupon_id=couponId"},
    {"thirdDepositInfo", true, "POST", "app.user/payonline", "orderId", "orderid=orderId"},
    {"bankCheckout", true, "POST", "app.user/get_payorder_info", "orderid", "orderid"},
    {"usdtCheckout", true, "POST", "app.index/get_coin_list", "orderid", "orderid"},
    {"checkoutVoucher", false, "POST", "app.user/add_xianxia_order", "orderid certImg", "orderid cert_img=certImg"},
    {"depositRecord", true, "POST", "app.user/get_chongzhi_order", "startTime:d endTime:d status page:i size:i", "page size start_time=startTime end_time=endTime status timezone=@timezone"},
    {"depositRecordDetail", true, "POST", "app.user/recharge_order_detail", "id", "id"},
    {"depositRecordDelete", false, "POST", "app.recharge/delete_order", "id", "id"},
    {"withdrawConfig", true, "POST", "app.index/get_withdraw_config", "", ""},
    {"withdrawalMethods", true, "POST", "app.withdraw/get_withdraw_type2", "", ""},
    {"addWithdrawalMethods", false, "POST", "app.withdraw/add_wallet2", "credentials walletType currency channelId content:m", "credentials wallet_type=walletType currency withdraw_channel_id=channelId content"},
    {"editWithdrawalMethods", false, "POST", "app.withdraw/edit_wallet2", "credentials id walletType currency channelId content:m", "credentials id wallet_type=walletType currency channel_id=channelId content"},
    {"deleteWithdrawalMethods", false, "POST", "app.withdraw/delete_wallet2", "credentials id", "id credentials"},
    {"updateDefaultWithdrawalMethods", false, "POST", "app.withdraw/set_default_wallet2", "id", "id"},
    {"withdrawalSubmit", false, "POST", "app.withdraw/putforward2", "id money rmbPrice", "id money rmb_price=rmbPrice"},
    {"withdrawalRecord", true, "POST", "app.user/get_tixian_order", "startTime:d endTime:d status page:i size:i", "page size start_time=startTime end_time=endTime status timezone=@timezone"},
    {"withdrawalRecordDetail", true, "POST", "app.user/tixian_order_detail", "id", "id"},
    {"withdrawalRecordDelete", false, "POST", "app.user/del_tixian_order", "id", "id"},
    {"messageCount", true, "POST", "app.message/getUnreadCount", "", ""},
    {"messageCenter", true, "POST", "app.message/getlist", "type page:i", "type page"},
    {"messageDetail", true, "POST", "app.message/getMessageDetails", "rec_id", "rec_id"},
    {"messageSetRead", false, "POST", "app.message/setMessageForRead", "recId", "rec_id=recId"},
    {"messageReadAll", false, "POST", "app.message/set_read_all", "", ""},
    {"deleteMessage", false, "POST", "app.message/deletedMessage", "recId", "rec_id=recId"},
    {"noticePermission", true, "POST", "app.message/notification_setting", "id", "id"},
    {"editPermission", false, "POST", "app.message/change_notification_setting", "id value", "options_id=id value"},
    {"addFCMToken", false, "POST", "app.message/add_fcm_token", "fcmToken jpushId lang", "type=:ios fcm_token=fcmToken jpush_id=jpushId lang"},
    {"unBindFCM", false, "POST", "app.message/unbind_fcm_token", "", "type=:ios"},
    {"updateUserLanguage", false, "POST", "app.message/change_lang", "", ""},
    {"announcementList", true, "POST", "app.index/content_list", "uuid page:i nums:i", "uuid page nums chaid=#50"},
    {"announcementRead", false, "POST", "app.index/set_annou_read", "uuid message_ids", "uuid message_ids"},
    {"newCategory", true, "POST", "app.flash_news/news_cate", "", ""},
    {"newList", true, "POST", "app.flash_news/news", "cateId page:i size:i", "cate_id=cateId page size"},
    {"newDetail", true, "POST", "app.flash_news/news_detail", "id", "id"},
    {"breakingNewsList", true, "POST", "app.flash_news/falsh", "important page:i size:i", "important page size"},
    {"breakingNewsDetail", true, "POST", "app.flash_news/falsh_detail", "id", "id"},
    {"calendarFeature", true, "POST", "app.flash_news/finance", "", "page=#1 size=#20"},
    {"calendarEconomic", true, "POST", "app.flash_news/finance", "country startTime:i endTime:i page:i size:i", "country page size start_time=startTime end_time=endTime"},
    {"calendarList", true, "POST", "app.flash_news/finance", "type startTime:i endTime:i page:i size:i", "type page size start_time=startTime end_time=endTime"},
    {"economicCalendar", true, "POST", "app.flash_news/finance", "startTime:i endTime:i", "page=#1 size=#20 important=#1 start_time=startTime end_time=endTime"},
    {"candleDetail", true, "POST", "app.flash_news/finance_detail", "id", "id"},
    {"servicesList", true, "POST", "app.index/get_services_list", "", ""},
    {"question", true, "POST", "app.cms_archives/get_question", "", ""},
    {"questionDetail", true, "POST", "app.cms_archives/details", "id", "id"},
    {"termsPreview", true, "POST", "app.cms_archives/page", "id", "id"},
    {"submitFeedback", false, "POST", "app.user/apps_yijian", "_content _images", "content=_content images=_images"},
    {"feedbackList", true, "POST", "app.user/get_yijian_list", "_page:i", "page=_page"},
    {"socketConfig", true, "POST", "app.index/get_websocket_config", "", ""},
    {"countrys", true, "GET", "app.index/get_region", "", ""},
    {"iPInfo", true, "POST", "app.index/get_userip", "", ""},
    {"versionInfo", true, "POST", "app.common/last_version", "", "type=:ios version=@versionOrDefault"},
    {"statement", true, "POST", "app.index/get_statement", "", ""},
    {"webviewUrl", true, "POST", "app.index/get_webview_url", "", ""},
    {"openScreenAds", true, "POST", "app.user/app_advertising", "", ""},
    {"homeBanner", true, "POST", "app.index/block_list", "", "type=:index_banner"},
    {"homeNotice", true, "POST", "app.index/gonggao_list", "", "nums=#3"},
    {"homeAffiche", true, "POST", "app.index/notice_dialog", "", ""},
    {"homeActiveAlert", true, "POST", "app.activity/activity_dialog", "", ""},
    {"homeCouponAlert", true, "POST", "app.coupon/special_coupon", "", ""},
    {"latestCoupons", true, "POST", "app.coupon/check_coupon", "", ""},
    {"userCoupon", true, "POST", "app.coupon/user_coupon", "status productId", "status product_id=productId"},
    {"activityList", true, "POST", "app.activity/activity_list", "page:i", "page"},
    {"activityDetail", true, "POST", "app.activity/activity_detail", "id", "id"},
    {"pickUpActivities", false, "POST", "app.coupon/get_coupon", "id", "coupon_id=id"},
    {"userActiveBanner", true, "POST", "app.activity/banner_activity", "pageid", "pageid"},
    {"inviteReward", true, "POST", "app.user/recom_index", "", ""},
    {"inviteMembers", true, "POST", "app.user/get_recom_user", "level:i", "level"},
    {"inviteEarnings", true, "POST", "app.user/get_recom_log", "page:i", "page"},
    {"inviteEarningsDetail", true, "POST", "app.user/get_recom_log_detail", "id", "id"},
    {"withdrawCommission", false, "POST", "app.user/rec_amount_transfer", "money", "transfer_amount=money"},
    {"withdrawCommissionHistory", true, "POST", "app.user/rec_amount_transfer_log", "page:i", "page"},
};
static_assert(std::size(rows) == BVAPI::caseCount);

struct Arg {
    QString label;
    char type = 's';
};

enum class Source { value, fixedText, fixedNumber, timezone, versionOrDefault, versionIfAny };

struct Field {
    QString key;
    Source source = Source::value;
    int arg = -1;
    QString fixedText;
    qint64 fixedNumber = 0;
};

struct Endpoint {
    QString name;
    bool readOnly = false;
    QByteArray method;
    QString path;
    std::vector<Arg> args;
    std::vector<Field> fields;
    BVAPI::Task task = BVAPI::Task::plain;
    bool realauth = false;
};

Endpoint parse(const Row& row) {
    Endpoint e{QString::fromLatin1(row.name), row.readOnly, row.method, QString::fromLatin1(row.path)};
    for (const QString& token : QString::fromLatin1(row.values).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype colon = token.indexOf(QLatin1Char(':'));
        e.args.push_back({token.left(colon), colon < 0 ? 's' : token.at(colon + 1).toLatin1()});
    }
    const auto argIndex = [&](const QString& label) {
        for (size_t i = 0; i < e.args.size(); ++i)
            if (e.args[i].label == label) return int(i);
        qFatal("endpoint table: %s has no value %s", row.name, qPrintable(label));
    };
    const QString body = QString::fromLatin1(row.body);
    if (body == QLatin1String("@upload")) {
        e.task = BVAPI::Task::upload;
        return e;
    }
    if (body == QLatin1String("@realauth")) {
        e.task = BVAPI::Task::json;
        e.realauth = true;
        return e;
    }
    for (const QString& token : body.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        e.task = BVAPI::Task::json;
        const qsizetype eq = token.indexOf(QLatin1Char('='));
        Field f{eq < 0 ? token : token.left(eq)};
        const QString source = eq < 0 ? token : token.mid(eq + 1);
        if (source.startsWith(QLatin1Char(':'))) {
            f.source = Source::fixedText;
            f.fixedText = source.mid(1);
        } else if (source.startsWith(QLatin1Char('#'))) {
            f.source = Source::fixedNumber;
            f.fixedNumber = source.mid(1).toLongLong();
        } else if (source == QLatin1String("@timezone")) {
            f.source = Source::timezone;
        } else if (source == QLatin1String("@versionOrDefault")) {
            f.source = Source::versionOrDefault;
        } else if (source == QLatin1String("@versionIfAny")) {
            f.source = Source::versionIfAny;
        } else {
            f.arg = argIndex(source);
        }
        e.fields.push_back(f);
    }
    return e;
}

const std::vector<Endpoint>& endpoints() {
    static const std::vector<Endpoint> table = [] {
        std::vector<Endpoint> out;
        for (const Row& row : rows) out.push_back(parse(row));
        return out;
    }();
    return table;
}

const Endpoint& endpoint(BVAPI::Case kind) { return endpoints()[size_t(kind)]; }

QString text(const BVAPI::Value& v) { return std::get<QString>(v); }
std::optional<QString> optionalText(const BVAPI::Value& v) { return std::get<std::optional<QString>>(v); }

std::expected<QJsonValue, QString> timeAsText(double stamp) {
    // Beyond ±2^63 there is no whole number to send.
    if (!std::isfinite(stamp) || std::abs(stamp) >= 9.2233720368547758e18)
        return std::unexpected(QStringLiteral("time stamp %1 is not a whole number in range").arg(stamp));
    return QJsonValue(QString::number(qint64(std::trunc(stamp))));
}

QString jsonText(const BVAPI::TextMap& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it) object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The value of an argument as it travels; nothing for an absent optional.
std::expected<std::optional<QJsonValue>, QString> travelling(const Arg& arg, const BVAPI::Value& v) {
    switch (arg.type) {
    case 'i': return QJsonValue(double(std::get<qint64>(v)));
    case 'f': return QJsonValue(std::get<double>(v));
    case 'd': {
        auto t = timeAsText(std::get<double>(v));
        if (!t) return std::unexpected(t.error());
        return *t;
    }
    case 'o': {
        const auto o = optionalText(v);
        return o ? std::optional<QJsonValue>(*o) : std::nullopt;
    }
    case 'm': return QJsonValue(jsonText(std::get<BVAPI::TextMap>(v)));
    default: return QJsonValue(text(v));
    }
}

QJsonObject realauthBody(const QList<BVAPI::Value>& v) {
    enum { familyName, realName, gender, birthday, country, countryCode, currentAddress, currentAddressCode, authType,
           idNumber, idValidityPeriod, frontphoto, backphoto, passportFront, passportBack, car, confidenceLevel, facephoto };
    QJsonObject b{
        {QStringLiteral("family_name"), text(v[familyName])},
        {QStringLiteral("realname"), text(v[realName])},
        {QStringLiteral("gender"), text(v[gender])},
        {QStringLiteral("birthday"), text(v[birthday])},
        {QStringLiteral("country"), text(v[country])},
        {QStringLiteral("country_code"), text(v[countryCode])},
        {QStringLiteral("current_address"), text(v[currentAddress])},
        {QStringLiteral("current_address_code"), text(v[currentAddressCode])},
        {QStringLiteral("authType"), text(v[authType])},
        {QStringLiteral("confidence_level"), std::get<double>(v[confidenceLevel])},
        {QStringLiteral("facephoto"), text(v[facephoto])},
        {QStringLiteral("valid_time"), text(v[idValidityPeriod])},
    };
    const auto insertIfPresent = [&](const char* key, int index) {
        if (const auto o = optionalText(v[index])) b.insert(QLatin1String(key), *o);
    };
    const QString type = text(v[authType]);
    if (type == QLatin1String("id")) {
        insertIfPresent("frontphoto", frontphoto);
        insertIfPresent("backphoto", backphoto);
        b.insert(QStringLiteral("idcard"), text(v[idNumber]));
    } else if (type == QLatin1String("passport")) {
        insertIfPresent("frontphoto", passportFront);
        b.insert(QStringLiteral("backphoto"), optionalText(v[passportBack]).value_or(QString()));
        b.insert(QStringLiteral("passport_no"), text(v[idNumber]));
    } else {
        insertIfPresent("frontphoto", type == QLatin1String("car") ? car : frontphoto);
        b.insert(QStringLiteral("car_no"), text(v[idNumber]));
    }
    return b;
}

// Which labels of realauth carry personal data; the other cases derive it from their body keys.
bool isSensitiveArg(const Endpoint& e, int index) {
    const QString& label = e.args[size_t(index)].label;
    if (e.realauth)
        return label == QLatin1String("familyName") || label == QLatin1String("realName")
               || label == QLatin1String("birthday") || label == QLatin1String("idNumber");
    for (const Field& f : e.fields)
        if (f.arg == index && BVSensitiveData::isSensitiveKey(f.key)) return true;
    return false;
}

QString printed(const BVAPI::Value& v) {
    struct Printer {
        QString operator()(const QString& s) const { return QLatin1Char('"') + s + QLatin1Char('"'); }
        QString operator()(const std::optional<QString>& s) const { return s ? (*this)(*s) : QStringLiteral("nil"); }
        QString operator()(qint64 n) const { return QString::number(n); }
        QString operator()(double d) const { return QString::number(d, 'g', 17); }
        QString operator()(const BVAPI::TextMap& m) const {
            QStringList parts;
            for (auto it = m.begin(); it != m.end(); ++it) parts << (*this)(it.key()) + QStringLiteral(": ") + (*this)(it.value());
            return QLatin1Char('[') + (parts.isEmpty() ? QStringLiteral(":") : parts.join(QStringLiteral(", "))) + QLatin1Char(']');
        }
        QString operator()(const QByteArray& b) const { return QStringLiteral("%1 bytes").arg(b.size()); }
    };
    return std::visit(Printer{}, v);
}

} // namespace

BVAPI::BVAPI(Case kind, QList<Value> values) : kind_(kind), values_(std::move(values)) {
    Q_ASSERT(values_.size() == qsizetype(endpoint(kind).args.size()));
}

QString BVAPI::caseName() const { return endpoint(kind_).name; }
QString BVAPI::path() const { return endpoint(kind_).path; }
QByteArray BVAPI::method() const { return endpoint(kind_).method; }
bool BVAPI::isReadOnly() const { return endpoint(kind_).readOnly; }
BVAPI::Task BVAPI::task() const { return endpoint(kind_).task; }

std::expected<QJsonObject, QString> BVAPI::body() const {
    const Endpoint& e = endpoint(kind_);
    if (e.realauth) return realauthBody(values_);
    QJsonObject body;
    for (const Field& f : e.fields) {
        switch (f.source) {
        case Source::fixedText: body.insert(f.key, f.fixedText); break;
        case Source::fixedNumber: body.insert(f.key, double(f.fixedNumber)); break;
        case Source::timezone: body.insert(f.key, QString::fromUtf8(QTimeZone::systemTimeZoneId())); break;
        case Source::versionOrDefault: {
            const QString version = sys::AppInfo::shortVersion();
            body.insert(f.key, version.isEmpty() ? QStringLiteral("1.0.0") : version);
            break;
        }
        case Source::versionIfAny: {
            const QString version = sys::AppInfo::shortVersion();
            if (!version.isEmpty()) body.insert(f.key, version);
            break;
        }
        case Source::value: {
            auto value = travelling(e.args[size_t(f.arg)], values_[f.arg]);
            if (!value) return std::unexpected(QStringLiteral("%1: %2").arg(e.name, value.error()));
            if (*value) body.insert(f.key, **value);
            break;
        }
        }
    }
    return body;
}

QByteArray BVAPI::uploadData() const {
    return task() == Task::upload ? std::get<QByteArray>(values_.first()) : QByteArray();
}

BVAPI::Headers BVAPI::headers() const {
    return {{"language", BVAPISession::language().toUtf8()},
            {"Content-Type", "application/json"},
            {"token", BVAPISession::token().toUtf8()}};
}

QString BVAPI::description() const {
    const Endpoint& e = endpoint(kind_);
    if (e.args.empty()) return e.name;
    QStringList parts;
    for (size_t i = 0; i < e.args.size(); ++i) {
        const QString value = isSensitiveArg(e, int(i)) ? BVSensitiveData::mask : printed(values_[qsizetype(i)]);
        const QString& label = e.args[i].label;
        parts << (label.startsWith(QLatin1Char('_')) ? value : label + QStringLiteral(": ") + value);
    }
    return e.name + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}
