#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <expected>
#include <optional>
#include <utility>
#include <variant>

// One REST call of the app: which endpoint, with which values. A view model builds one with the
// factory of its endpoint and hands it to BVApiManager; path, method, headers and body follow from
// the endpoint table. Immutable; equal when the endpoint and every value are equal.
class BVAPI {
public:
    enum class Case : quint8 {
        tradeNeedInfo,
        tradeOrder,
        positionList,
        entrustOrderList,
        positionOrderDetail,
        positionOrderSetStopProfitStopLoss,
        entrustOrderUpdate,
        entrustOrderDelete,
        tradeCloseOrder,
        tradeCloseOrders,
        tradeCloseAllOrders,
        positionHistory,
        positionHistoryDetail,
        positionHistoryDelete,
        tradeMarginAlertLevel,
        productCategory,
        protocolList,
        hotProduct,
        homeProduct,
        protocolDetail,
        protocolBasicInfo,
        protocolPrice,
        protocolDetailInfo,
        protocolStrategy,
        protocolPriceRange,
        protocolTradeTime,
        minuteLineData,
        kLineData,
        userProduct,
        addUserProduct,
        deleteUserProduct,
        sortUserProduct,
        addPriceAlert,
        deletePriceAlert,
        priceAlertList,
        priceWatchSet,
        priceWatchDetail,
        deleteStockAlert,
        stockAlertList,
        aiStrategy,
        aiStrategyNowList,
        aiStrategyOverList,
        aiStrategyNowDetail,
        aiStrategyOverDetail,
        appleIDLogin,
        googleLogin,
        facebookLogin,
        facebookJWTLogin,
        twoStepLogin,
        twoStepcredentialsLogin,
        loginStatusRecord,
        loginDeviceList,
        tokenCheck,
        logout,
        sendSms,
        sendEms,
        registerCredential,
        register_,
        passwordToCredential,
        resetPwdToCredential,
        codeToCredential,
        setTwoStepVerify,
        checkPwd,
        changePassword,
        setPassWord,
        resetPassword,
        bindEmail,
        bindMobile,
        closeAccount,
        cancelCloseAccount,
        userInfo,
        userBill,
        userAuthSee,
        getRealauthStatus,
        realauth,
        uploadFile,
        avatarList,
        updateUserAvatar,
        updateDemoStatus,
        resetDemoAmount,
        fundsDetail,
        fundsChangeDetail,
        fundsAllAmount,
        amountLog,
        moneyList,
        payList,
        depositCoupon,
        depositSubmit,
        thirdDepositInfo,
        bankCheckout,
        usdtCheckout,
        checkoutVoucher,
        depositRecord,
        depositRecordDetail,
        depositRecordDelete,
        withdrawConfig,
        withdrawalMethods,
        addWithdrawalMethods,
        editWithdrawalMethods,
        deleteWithdrawalMethods,
        updateDefaultWithdrawalMethods,
        withdrawalSubmit,
        withdrawalRecord,
        withdrawalRecordDetail,
        withdrawalRecordDelete,
        messageCount,
        messageCenter,
        messageDetail,
        messageSetRead,
        messageReadAll,
        deleteMessage,
        noticePermission,
        editPermission,
        addFCMToken,
        unBindFCM,
        updateUserLanguage,
        announcementList,
        announcementRead,
        newCategory,
        newList,
        newDetail,
        breakingNewsList,
        breakingNewsDetail,
        calendarFeature,
        calendarEconomic,
        calendarList,
        economicCalendar,
        candleDetail,
        servicesList,
        question,
        questionDetail,
        termsPreview,
        submitFeedback,
        feedbackList,
        socketConfig,
        countrys,
        iPInfo,
        versionInfo,
        statement,
        webviewUrl,
        openScreenAds,
        homeBanner,
        homeNotice,
        homeAffiche,
        homeActiveAlert,
        homeCouponAlert,
        latestCoupons,
        userCoupon,
        activityList,
        activityDetail,
        pickUpActivities,
        userActiveBanner,
        inviteReward,
        inviteMembers,
        inviteEarnings,
        inviteEarningsDetail,
        withdrawCommission,
        withdrawCommissionHistory
    };
    using TextMap = QMap<QString, QString>;
    using Value = std::variant<QString, std::optional<QString>, qint64, double, TextMap, QByteArray>;
    enum class Task { plain, json, upload };
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    static BVAPI tradeNeedInfo(const QString& futureId);
    static BVAPI tradeOrder(const QString& tid, const QString& price, const QString& nums, const QString& multi, const QString& baozhengjin, const QString& jiaoyiPrice, const QString& ordertype, const QString& stoploss, const QString& stopProfit, const QString& discount, const QString& buytype, const QString& moni);
    static BVAPI positionList(const QString& futureId, const QString& moni);
    static BVAPI entrustOrderList(const QString& futureId, const QString& moni);
    static BVAPI positionOrderDetail(const QString& ordersn);
    static BVAPI positionOrderSetStopProfitStopLoss(const QString& orderId, const QString& stopProfit, const QString& stopLoss, const QString& moni);
    static BVAPI entrustOrderUpdate(const QString& orderId, const QString& price, const QString& nums, const QString& multi, const QString& stoploss, const QString& stopProfit, const QString& moni);
    static BVAPI entrustOrderDelete(const QString& orderId, const QString& moni);
    static BVAPI tradeCloseOrder(const QString& orderId, const QString& moni);
    static BVAPI tradeCloseOrders(const QString& futureId, const QString& orderType, const QString& moni);
    static BVAPI tradeCloseAllOrders(const QString& moni);
    static BVAPI positionHistory(const QString& futureId, double startTime, double endTime, const QString& orderType, const QString& status, const QString& moni, qint64 page, qint64 size);
    static BVAPI positionHistoryDetail(const QString& ordersn);
    static BVAPI positionHistoryDelete(const QString& orderId, const QString& moni);
    static BVAPI tradeMarginAlertLevel();
    static BVAPI productCategory();
    static BVAPI protocolList(const QString& is_hot, const QString& typeId, const QString& country, const QString& industry, const QString& keywords, const QString& moni, qint64 page, qint64 nums);
    static BVAPI hotProduct();
    static BVAPI homeProduct();
    static BVAPI protocolDetail(const QString& futureId);
    static BVAPI protocolBasicInfo(const QString& futureId);
    static BVAPI protocolPrice(const QString& futureId);
    static BVAPI protocolDetailInfo(const QString& futureId);
    static BVAPI protocolStrategy(const QString& futureId);
    static BVAPI protocolPriceRange(const QString& productId, const QString& priceType);
    static BVAPI protocolTradeTime(const QString& futureId);
    static BVAPI minuteLineData(const QString& futureId, const QString& priceType);
    static BVAPI kLineData(const QString& futureId, const QString& period, const QString& priceType, const QString& time, qint64 size);
    static BVAPI userProduct(const QString& moni);
    static BVAPI addUserProduct(const QString& futuresId);
    static BVAPI deleteUserProduct(const QString& futuresId);
    static BVAPI sortUserProduct(const QString& futuresId);
    static BVAPI addPriceAlert(const QString& futureId, qint64 priceType, const QString& price, qint64 priceDirection, qint64 frequency);
    static BVAPI deletePriceAlert(const QString& id);
    static BVAPI priceAlertList(const QString& futureId);
    static BVAPI priceWatchSet(const QString& futureId, qint64 priceType, const QString& tipType, const QString& frequency);
    static BVAPI priceWatchDetail(const QString& futureId);
    static BVAPI deleteStockAlert(const QString& id);
    static BVAPI stockAlertList();
    static BVAPI aiStrategy(const QString& id);
    static BVAPI aiStrategyNowList(const QString& isHot, const QString& typeId, qint64 page, qint64 limit);
    static BVAPI aiStrategyOverList(const QString& isHot, const QString& typeId, qint64 page, qint64 limit);
    static BVAPI aiStrategyNowDetail(const QString& id);
    static BVAPI aiStrategyOverDetail(const QString& id);
    static BVAPI appleIDLogin(const QString& code, const QString& regcode, const QString& deviceUUID);
    static BVAPI googleLogin(const QString& idToken, const QString& regcode, const QString& deviceUUID);
    static BVAPI facebookLogin(const QString& accessToken, const QString& regcode, const QString& deviceUUID);
    static BVAPI facebookJWTLogin(const QString& jwt, const QString& nonce, const QString& regcode, const QString& deviceUUID);
    static BVAPI twoStepLogin(const QString& mobile, const QString& email, const QString& password, const QString& deviceUUID);
    static BVAPI twoStepcredentialsLogin(const QString& credentials, const QString& captcha, const QString& deviceUUID);
    static BVAPI loginStatusRecord(const QString& deviceType, const QString& deviceName, const QString& code, const QString& ip, const QString& deviceUUID);
    static BVAPI loginDeviceList();
    static BVAPI tokenCheck();
    static BVAPI logout();
    static BVAPI sendSms(const QString& mobile, const QString& event);
    static BVAPI sendEms(const QString& email, const QString& event);
    static BVAPI registerCredential(const QString& scene, const QString& email, const QString& mobile, const QString& captcha, const QString& method);
    static BVAPI register_(const QString& credentials, const QString& password, const QString& regcode, const QString& deviceUUID);
    static BVAPI passwordToCredential(const QString& scene, const QString& password);
    static BVAPI resetPwdToCredential(const QString& mobile, const QString& email, const QString& scene, const QString& captcha, const QString& method);
    static BVAPI codeToCredential(const QString& scene, const QString& captcha, const QString& method);
    static BVAPI setTwoStepVerify(const QString& method, const QString& type, const QString& credentials);
    static BVAPI checkPwd(const QString& oldpassword);
    static BVAPI changePassword(const QString& credentials, const QString& newpassword, const QString& repassword);
    static BVAPI setPassWord(const QString& password, const QString& repassword);
    static BVAPI resetPassword(const QString& credentials, const QString& newpassword, const QString& repassword);
    static BVAPI bindEmail(const QString& email, const QString& captcha, const QString& credentials);
    static BVAPI bindMobile(const QString& mobile, const QString& captcha, const QString& credentials);
    static BVAPI closeAccount(const QString& reason);
    static BVAPI cancelCloseAccount();
    static BVAPI userInfo();
    static BVAPI userBill();
    static BVAPI userAuthSee();
    static BVAPI getRealauthStatus();
    static BVAPI realauth(const QString& familyName, const QString& realName, const QString& gender, const QString& birthday, const QString& country, const QString& countryCode, const QString& currentAddress, const QString& currentAddressCode, const QString& authType, const QString& idNumber, const QString& idValidityPeriod, const std::optional<QString>& frontphoto, const std::optional<QString>& backphoto, const std::optional<QString>& passportFront, const std::optional<QString>& passportBack, const std::optional<QString>& car, double confidenceLevel, const QString& facephoto);
    static BVAPI uploadFile(const QByteArray& data);
    static BVAPI avatarList();
    static BVAPI updateUserAvatar(const QString& avatar);
    static BVAPI updateDemoStatus(const QString& moni);
    static BVAPI resetDemoAmount();
    static BVAPI fundsDetail(const QString& type, double startTime, double endTime, qint64 page, qint64 size, const QString& reshapeData);
    static BVAPI fundsChangeDetail(const QString& id);
    static BVAPI fundsAllAmount(const QString& type, double startTime, double endTime);
    static BVAPI amountLog(const QString& type, double startTime, double endTime, const QString& orderType, const QString& payType, const QString& prono, qint64 page, qint64 size);
    static BVAPI moneyList();
    static BVAPI payList();
    static BVAPI depositCoupon();
    static BVAPI depositSubmit(const QString& network, const QString& type, const QString& money, const QString& currencySymbol, const QString& currencyCode, const QString& rmbPrice, const std::optional<QString>& couponId, const QString& idfa, const QString& idfv, const QString& adid, const QString& ipAdresse, const QString& userAgent, const std::optional<QString>& bankcode);
    static BVAPI thirdDepositInfo(const QString& orderId);
    static BVAPI bankCheckout(const QString& orderid);
    static BVAPI usdtCheckout(const QString& orderid);
    static BVAPI checkoutVoucher(const QString& orderid, const QString& certImg);
    static BVAPI depositRecord(double startTime, double endTime, const QString& status, qint64 page, qint64 size);
    static BVAPI depositRecordDetail(const QString& id);
    static BVAPI depositRecordDelete(const QString& id);
    static BVAPI withdrawConfig();
    static BVAPI withdrawalMethods();
    static BVAPI addWithdrawalMethods(const QString& credentials, const QString& walletType, const QString& currency, const QString& channelId, const TextMap& content);
    static BVAPI editWithdrawalMethods(const QString& credentials, const QString& id, const QString& walletType, const QString& currency, const QString& channelId, const TextMap& content);
    static BVAPI deleteWithdrawalMethods(const QString& credentials, const QString& id);
    static BVAPI updateDefaultWithdrawalMethods(const QString& id);
    static BVAPI withdrawalSubmit(const QString& id, const QString& money, const QString& rmbPrice);
    static BVAPI withdrawalRecord(double startTime, double endTime, const QString& status, qint64 page, qint64 size);
    static BVAPI withdrawalRecordDetail(const QString& id);
    static BVAPI withdrawalRecordDelete(const QString& id);
    static BVAPI messageCount();
    static BVAPI messageCenter(const QString& type, qint64 page);
    static BVAPI messageDetail(const QString& rec_id);
    static BVAPI messageSetRead(const QString& recId);
    static BVAPI messageReadAll();
    static BVAPI deleteMessage(const QString& recId);
    static BVAPI noticePermission(const QString& id);
    static BVAPI editPermission(const QString& id, const QString& value);
    static BVAPI addFCMToken(const QString& fcmToken, const QString& jpushId, const QString& lang);
    static BVAPI unBindFCM();
    static BVAPI updateUserLanguage();
    static BVAPI announcementList(const QString& uuid, qint64 page, qint64 nums);
    static BVAPI announcementRead(const QString& uuid, const QString& message_ids);
    static BVAPI newCategory();
    static BVAPI newList(const QString& cateId, qint64 page, qint64 size);
    static BVAPI newDetail(const QString& id);
    static BVAPI breakingNewsList(const QString& important, qint64 page, qint64 size);
    static BVAPI breakingNewsDetail(const QString& id);
    static BVAPI calendarFeature();
    static BVAPI calendarEconomic(const QString& country, qint64 startTime, qint64 endTime, qint64 page, qint64 size);
    static BVAPI calendarList(const QString& type, qint64 startTime, qint64 endTime, qint64 page, qint64 size);
    static BVAPI economicCalendar(qint64 startTime, qint64 endTime);
    static BVAPI candleDetail(const QString& id);
    static BVAPI servicesList();
    static BVAPI question();
    static BVAPI questionDetail(const QString& id);
    static BVAPI termsPreview(const QString& id);
    static BVAPI submitFeedback(const QString& content, const QString& images);
    static BVAPI feedbackList(qint64 page);
    static BVAPI socketConfig();
    static BVAPI countrys();
    static BVAPI iPInfo();
    static BVAPI versionInfo();
    static BVAPI statement();
    static BVAPI webviewUrl();
    static BVAPI openScreenAds();
    static BVAPI homeBanner();
    static BVAPI homeNotice();
    static BVAPI homeAffiche();
    static BVAPI homeActiveAlert();
    static BVAPI homeCouponAlert();
    static BVAPI latestCoupons();
    static BVAPI userCoupon(const QString& status, const QString& productId);
    static BVAPI activityList(qint64 page);
    static BVAPI activityDetail(const QString& id);
    static BVAPI pickUpActivities(const QString& id);
    static BVAPI userActiveBanner(const QString& pageid);
    static BVAPI inviteReward();
    static BVAPI inviteMembers(qint64 level);
    static BVAPI inviteEarnings(qint64 page);
    static BVAPI inviteEarningsDetail(const QString& id);
    static BVAPI withdrawCommission(const QString& money);
    static BVAPI withdrawCommissionHistory(qint64 page);

    Case kind() const { return kind_; }
    const QList<Value>& values() const { return values_; }
    QString caseName() const;
    // Relative to the base URL, without a leading slash ("app.future/base_detail").
    QString path() const;
    QByteArray method() const;
    // Only reads: the client may send it again on its own (transport retry, backup address).
    bool isReadOnly() const;
    Task task() const;
    // The JSON body of a json task (empty for the others); an error when a value cannot travel
    // (a time stamp that is not a finite number in the 64-bit range).
    std::expected<QJsonObject, QString> body() const;
    // The bytes of an upload task.
    QByteArray uploadData() const;
    // "language", "Content-Type" and "token", built anew on each call.
    Headers headers() const;
    // The case name with its values, for the request log; secrets and personal data are masked.
    QString description() const;

    static constexpr int caseCount = 158;

    friend bool operator==(const BVAPI& a, const BVAPI& b) { return a.kind_ == b.kind_ && a.values_ == b.values_; }

private:
    BVAPI(Case kind, QList<Value> values);

    Case kind_;
    QList<Value> values_;
};
