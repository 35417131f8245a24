// The factories of the endpoint table: each stores its case and its values in order.
#include "network/BVAPI.h"

BVAPI BVAPI::tradeNeedInfo(const QString& futureId) { return BVAPI(Case::tradeNeedInfo, {futureId}); }
BVAPI BVAPI::tradeOrder(const QString& tid, const QString& price, const QString& nums, const QString& multi, const QString& baozhengjin, const QString& jiaoyiPrice, const QString& ordertype, const QString& stoploss, const QString& stopProfit, const QString& discount, const QString& buytype, const QString& moni) { return BVAPI(Case::tradeOrder, {tid, price, nums, multi, baozhengjin, jiaoyiPrice, ordertype, stoploss, stopProfit, discount, buytype, moni}); }
BVAPI BVAPI::positionList(const QString& futureId, const QString& moni) { return BVAPI(Case::positionList, {futureId, moni}); }
BVAPI BVAPI::entrustOrderList(const QString& futureId, const QString& moni) { return BVAPI(Case::entrustOrderList, {futureId, moni}); }
BVAPI BVAPI::positionOrderDetail(const QString& ordersn) { return BVAPI(Case::positionOrderDetail, {ordersn}); }
BVAPI BVAPI::positionOrderSetStopProfitStopLoss(const QString& orderId, const QString& stopProfit, const QString& stopLoss, const QString& moni) { return BVAPI(Case::positionOrderSetStopProfitStopLoss, {orderId, stopProfit, stopLoss, moni}); }
BVAPI BVAPI::entrustOrderUpdate(const QString& orderId, const QString& price, const QString& nums, const QString& multi, const QString& stoploss, const QString& stopProfit, const QString& moni) { return BVAPI(Case::entrustOrderUpdate, {orderId, price, nums, multi, stoploss, stopProfit, moni}); }
BVAPI BVAPI::entrustOrderDelete(const QString& orderId, const QString& moni) { return BVAPI(Case::entrustOrderDelete, {orderId, moni}); }
BVAPI BVAPI::tradeCloseOrder(const QString& orderId, const QString& moni) { return BVAPI(Case::tradeCloseOrder, {orderId, moni}); }
BVAPI BVAPI::tradeCloseOrders(const QString& futureId, const QString& orderType, const QString& moni) { return BVAPI(Case::tradeCloseOrders, {futureId, orderType, moni}); }
BVAPI BVAPI::tradeCloseAllOrders(const QString& moni) { return BVAPI(Case::tradeCloseAllOrders, {moni}); }
BVAPI BVAPI::positionHistory(const QString& futureId, double startTime, double endTime, const QString& orderType, const QString& status, const QString& moni, qint64 page, qint64 size) { return BVAPI(Case::positionHistory, {futureId, startTime, endTime, orderType, status, moni, page, size}); }
BVAPI BVAPI::positionHistoryDetail(const QString& ordersn) { return BVAPI(Case::positionHistoryDetail, {ordersn}); }
BVAPI BVAPI::positionHistoryDelete(const QString& orderId, const QString& moni) { return BVAPI(Case::positionHistoryDelete, {orderId, moni}); }
BVAPI BVAPI::tradeMarginAlertLevel() { return BVAPI(Case::tradeMarginAlertLevel, {}); }
BVAPI BVAPI::productCategory() { return BVAPI(Case::productCategory, {}); }
BVAPI BVAPI::protocolList(const QString& is_hot, const QString& typeId, const QString& country, const QString& industry, const QString& keywords, const QString& moni, qint64 page, qint64 nums) { return BVAPI(Case::protocolList, {is_hot, typeId, country, industry, keywords, moni, page, nums}); }
BVAPI BVAPI::hotProduct() { return BVAPI(Case::hotProduct, {}); }
BVAPI BVAPI::homeProduct() { return BVAPI(Case::homeProduct, {}); }
BVAPI BVAPI::protocolDetail(const QString& futureId) { return BVAPI(Case::protocolDetail, {futureId}); }
BVAPI BVAPI::protocolBasicInfo(const QString& futureId) { return BVAPI(Case::protocolBasicInfo, {futureId}); }
BVAPI BVAPI::protocolPrice(const QString& futureId) { return BVAPI(Case::protocolPrice, {futureId}); }
BVAPI BVAPI::protocolDetailInfo(const QString& futureId) { return BVAPI(Case::protocolDetailInfo, {futureId}); }
BVAPI BVAPI::protocolStrategy(const QString& futureId) { return BVAPI(Case::protocolStrategy, {futureId}); }
BVAPI BVAPI::protocolPriceRange(const QString& productId, const QString& priceType) { return BVAPI(Case::protocolPriceRange, {productId, priceType}); }
BVAPI BVAPI::protocolTradeTime(const QString& futureId) { return BVAPI(Case::protocolTradeTime, {futureId}); }
BVAPI BVAPI::minuteLineData(const QString& futureId, const QString& priceType) { return BVAPI(Case::minuteLineData, {futureId, priceType}); }
BVAPI BVAPI::kLineData(const QString& futureId, const QString& period, const QString& priceType, const QString& time, qint64 size) { return BVAPI(Case::kLineData, {futureId, period, priceType, time, size}); }
BVAPI BVAPI::userProduct(const QString& moni) { return BVAPI(Case::userProduct, {moni}); }
BVAPI BVAPI::addUserProduct(const QString& futuresId) { return BVAPI(Case::addUserProduct, {futuresId}); }
BVAPI BVAPI::deleteUserProduct(const QString& futuresId) { return BVAPI(Case::deleteUserProduct, {futuresId}); }
BVAPI BVAPI::sortUserProduct(const QString& futuresId) { return BVAPI(Case::sortUserProduct, {futuresId}); }
BVAPI BVAPI::addPriceAlert(const QString& futureId, qint64 priceType, const QString& price, qint64 priceDirection, qint64 frequency) { return BVAPI(Case::addPriceAlert, {futureId, priceType, price, priceDirection, frequency}); }
BVAPI BVAPI::deletePriceAlert(const QString& id) { return BVAPI(Case::deletePriceAlert, {id}); }
BVAPI BVAPI::priceAlertList(const QString& futureId) { return BVAPI(Case::priceAlertList, {futureId}); }
BVAPI BVAPI::priceWatchSet(const QString& futureId, qint64 priceType, const QString& tipType, const QString& frequency) { return BVAPI(Case::priceWatchSet, {futureId, priceType, tipType, frequency}); }
BVAPI BVAPI::priceWatchDetail(const QString& futureId) { return BVAPI(Case::priceWatchDetail, {futureId}); }
BVAPI BVAPI::deleteStockAlert(const QString& id) { return BVAPI(Case::deleteStockAlert, {id}); }
BVAPI BVAPI::stockAlertList() { return BVAPI(Case::stockAlertList, {}); }
BVAPI BVAPI::aiStrategy(const QString& id) { return BVAPI(Case::aiStrategy, {id}); }
BVAPI BVAPI::aiStrategyNowList(const QString& isHot, const QString& typeId, qint64 page, qint64 limit) { return BVAPI(Case::aiStrategyNowList, {isHot, typeId, page, limit}); }
BVAPI BVAPI::aiStrategyOverList(const QString& isHot, const QString& typeId, qint64 page, qint64 limit) { return BVAPI(Case::aiStrategyOverList, {isHot, typeId, page, limit}); }
BVAPI BVAPI::aiStrategyNowDetail(const QString& id) { return BVAPI(Case::aiStrategyNowDetail, {id}); }
BVAPI BVAPI::aiStrategyOverDetail(const QString& id) { return BVAPI(Case::aiStrategyOverDetail, {id}); }
BVAPI BVAPI::appleIDLogin(const QString& code, const QString& regcode, const QString& deviceUUID) { return BVAPI(Case::appleIDLogin, {code, regcode, deviceUUID}); }
BVAPI BVAPI::googleLogin(const QString& idToken, const QString& regcode, const QString& deviceUUID) { return BVAPI(Case::googleLogin, {idToken, regcode, deviceUUID}); }
BVAPI BVAPI::facebookLogin(const QString& accessToken, const QString& regcode, const QString& deviceUUID) { return BVAPI(Case::facebookLogin, {accessToken, regcode, deviceUUID}); }
BVAPI BVAPI::facebookJWTLogin(const QString& jwt, const QString& nonce, const QString& regcode, const QString& deviceUUID) { return BVAPI(Case::facebookJWTLogin, {jwt, nonce, regcode, deviceUUID}); }
BVAPI BVAPI::twoStepLogin(const QString& mobile, const QString& email, const QString& password, const QString& deviceUUID) { return BVAPI(Case::twoStepLogin, {mobile, email, password, deviceUUID}); }
BVAPI BVAPI::twoStepcredentialsLogin(const QString& credentials, const QString& captcha, const QString& deviceUUID) { return BVAPI(Case::twoStepcredentialsLogin, {credentials, captcha, deviceUUID}); }
BVAPI BVAPI::loginStatusRecord(const QString& deviceType, const QString& deviceName, const QString& code, const QString& ip, const QString& deviceUUID) { return BVAPI(Case::loginStatusRecord, {deviceType, deviceName, code, ip, deviceUUID}); }
BVAPI BVAPI::loginDeviceList() { return BVAPI(Case::loginDeviceList, {}); }
BVAPI BVAPI::tokenCheck() { return BVAPI(Case::tokenCheck, {}); }
BVAPI BVAPI::logout() { return BVAPI(Case::logout, {}); }
BVAPI BVAPI::sendSms(const QString& mobile, const QString& event) { return BVAPI(Case::sendSms, {mobile, event}); }
BVAPI BVAPI::sendEms(const QString& email, const QString& event) { return BVAPI(Case::sendEms, {email, event}); }
BVAPI BVAPI::registerCredential(const QString& scene, const QString& email, const QString& mobile, const QString& captcha, const QString& method) { return BVAPI(Case::registerCredential, {scene, email, mobile, captcha, method}); }
BVAPI BVAPI::register_(const QString& credentials, const QString& password, const QString& regcode, const QString& deviceUUID) { return BVAPI(Case::register_, {credentials, password, regcode, deviceUUID}); }
BVAPI BVAPI::passwordToCredential(const QString& scene, const QString& password) { return BVAPI(Case::passwordToCredential, {scene, password}); }
BVAPI BVAPI::resetPwdToCredential(const QString& mobile, const QString& email, const QString& scene, const QString& captcha, const QString& method) { return BVAPI(Case::resetPwdToCredential, {mobile, email, scene, captcha, method}); }
BVAPI BVAPI::codeToCredential(const QString& scene, const QString& captcha, const QString& method) { return BVAPI(Case::codeToCredential, {scene, captcha, method}); }
BVAPI BVAPI::setTwoStepVerify(const QString& method, const QString& type, const QString& credentials) { return BVAPI(Case::setTwoStepVerify, {method, type, credentials}); }
BVAPI BVAPI::checkPwd(const QString& oldpassword) { return BVAPI(Case::checkPwd, {oldpassword}); }
BVAPI BVAPI::changePassword(const QString& credentials, const QString& newpassword, const QString& repassword) { return BVAPI(Case::changePassword, {credentials, newpassword, repassword}); }
BVAPI BVAPI::setPassWord(const QString& password, const QString& repassword) { return BVAPI(Case::setPassWord, {password, repassword}); }
BVAPI BVAPI::resetPassword(const QString& credentials, const QString& newpassword, const QString& repassword) { return BVAPI(Case::resetPassword, {credentials, newpassword, repassword}); }
BVAPI BVAPI::bindEmail(const QString& email, const QString& captcha, const QString& credentials) { return BVAPI(Case::bindEmail, {email, captcha, credentials}); }
BVAPI BVAPI::bindMobile(const QString& mobile, const QString& captcha, const QString& credentials) { return BVAPI(Case::bindMobile, {mobile, captcha, credentials}); }
BVAPI BVAPI::closeAccount(const QString& reason) { return BVAPI(Case::closeAccount, {reason}); }
BVAPI BVAPI::cancelCloseAccount() { return BVAPI(Case::cancelCloseAccount, {}); }
BVAPI BVAPI::userInfo() { return BVAPI(Case::userInfo, {}); }
BVAPI BVAPI::userBill() { return BVAPI(Case::userBill, {}); }
BVAPI BVAPI::userAuthSee() { return BVAPI(Case::userAuthSee, {}); }
BVAPI BVAPI::getRealauthStatus() { return BVAPI(Case::getRealauthStatus, {}); }
BVAPI BVAPI::realauth(const QString& familyName, const QString& realName, const QString& gender, const QString& birthday, const QString& country, const QString& countryCode, const QString& currentAddress, const QString& currentAddressCode, const QString& authType, const QString& idNumber, const QString& idValidityPeriod, const std::optional<QString>& frontphoto, const std::optional<QString>& backphoto, const std::optional<QString>& passportFront, const std::optional<QString>& passportBack, const std::optional<QString>& car, double confidenceLevel, const QString& facephoto) { return BVAPI(Case::realauth, {familyName, realName, gender, birthday, country, countryCode, currentAddress, currentAddressCode, authType, idNumber, idValidityPeriod, frontphoto, backphoto, passportFront, passportBack, car, confidenceLevel, facephoto}); }
BVAPI BVAPI::uploadFile(const QByteArray& data) { return BVAPI(Case::uploadFile, {data}); }
BVAPI BVAPI::avatarList() { return BVAPI(Case::avatarList, {}); }
BVAPI BVAPI::updateUserAvatar(const QString& avatar) { return BVAPI(Case::updateUserAvatar, {avatar}); }
BVAPI BVAPI::updateDemoStatus(const QString& moni) { return BVAPI(Case::updateDemoStatus, {moni}); }
BVAPI BVAPI::resetDemoAmount() { return BVAPI(Case::resetDemoAmount, {}); }
BVAPI BVAPI::fundsDetail(const QString& type, double startTime, double endTime, qint64 page, qint64 size, const QString& reshapeData) { return BVAPI(Case::fundsDetail, {type, startTime, endTime, page, size, reshapeData}); }
BVAPI BVAPI::fundsChangeDetail(const QString& id) { return BVAPI(Case::fundsChangeDetail, {id}); }
BVAPI BVAPI::fundsAllAmount(const QString& type, double startTime, double endTime) { return BVAPI(Case::fundsAllAmount, {type, startTime, endTime}); }
BVAPI BVAPI::amountLog(const QString& type, double startTime, double endTime, const QString& orderType, const QString& payType, const QString& prono, qint64 page, qint64 size) { return BVAPI(Case::amountLog, {type, startTime, endTime, orderType, payType, prono, page, size}); }
BVAPI BVAPI::moneyList() { return BVAPI(Case::moneyList, {}); }
BVAPI BVAPI::payList() { return BVAPI(Case::payList, {}); }
BVAPI BVAPI::depositCoupon() { return BVAPI(Case::depositCoupon, {}); }
BVAPI BVAPI::depositSubmit(const QString& network, const QString& type, const QString& money, const QString& currencySymbol, const QString& currencyCode, const QString& rmbPrice, const std::optional<QString>& couponId, const QString& idfa, const QString& idfv, const QString& adid, const QString& ipAdresse, const QString& userAgent, const std::optional<QString>& bankcode) { return BVAPI(Case::depositSubmit, {network, type, money, currencySymbol, currencyCode, rmbPrice, couponId, idfa, idfv, adid, ipAdresse, userAgent, bankcode}); }
BVAPI BVAPI::thirdDepositInfo(const QString& orderId) { return BVAPI(Case::thirdDepositInfo, {orderId}); }
BVAPI BVAPI::bankCheckout(const QString& orderid) { return BVAPI(Case::bankCheckout, {orderid}); }
BVAPI BVAPI::usdtCheckout(const QString& orderid) { return BVAPI(Case::usdtCheckout, {orderid}); }
BVAPI BVAPI::checkoutVoucher(const QString& orderid, const QString& certImg) { return BVAPI(Case::checkoutVoucher, {orderid, certImg}); }
BVAPI BVAPI::depositRecord(double startTime, double endTime, const QString& status, qint64 page, qint64 size) { return BVAPI(Case::depositRecord, {startTime, endTime, status, page, size}); }
BVAPI BVAPI::depositRecordDetail(const QString& id) { return BVAPI(Case::depositRecordDetail, {id}); }
BVAPI BVAPI::depositRecordDelete(const QString& id) { return BVAPI(Case::depositRecordDelete, {id}); }
BVAPI BVAPI::withdrawConfig() { return BVAPI(Case::withdrawConfig, {}); }
BVAPI BVAPI::withdrawalMethods() { return BVAPI(Case::withdrawalMethods, {}); }
BVAPI BVAPI::addWithdrawalMethods(const QString& credentials, const QString& walletType, const QString& currency, const QString& channelId, const TextMap& content) { return BVAPI(Case::addWithdrawalMethods, {credentials, walletType, currency, channelId, content}); }
BVAPI BVAPI::editWithdrawalMethods(const QString& credentials, const QString& id, const QString& walletType, const QString& currency, const QString& channelId, const TextMap& content) { return BVAPI(Case::editWithdrawalMethods, {credentials, id, walletType, currency, channelId, content}); }
BVAPI BVAPI::deleteWithdrawalMethods(const QString& credentials, const QString& id) { return BVAPI(Case::deleteWithdrawalMethods, {credentials, id}); }
BVAPI BVAPI::updateDefaultWithdrawalMethods(const QString& id) { return BVAPI(Case::updateDefaultWithdrawalMethods, {id}); }
BVAPI BVAPI::withdrawalSubmit(const QString& id, const QString& money, const QString& rmbPrice) { return BVAPI(Case::withdrawalSubmit, {id, money, rmbPrice}); }
BVAPI BVAPI::withdrawalRecord(double startTime, double endTime, const QString& status, qint64 page, qint64 size) { return BVAPI(Case::withdrawalRecord, {startTime, endTime, status, page, size}); }
BVAPI BVAPI::withdrawalRecordDetail(const QString& id) { return BVAPI(Case::withdrawalRecordDetail, {id}); }
BVAPI BVAPI::withdrawalRecordDelete(const QString& id) { return BVAPI(Case::withdrawalRecordDelete, {id}); }
BVAPI BVAPI::messageCount() { return BVAPI(Case::messageCount, {}); }
BVAPI BVAPI::messageCenter(const QString& type, qint64 page) { return BVAPI(Case::messageCenter, {type, page}); }
BVAPI BVAPI::messageDetail(const QString& rec_id) { return BVAPI(Case::messageDetail, {rec_id}); }
BVAPI BVAPI::messageSetRead(const QString& recId) { return BVAPI(Case::messageSetRead, {recId}); }
BVAPI BVAPI::messageReadAll() { return BVAPI(Case::messageReadAll, {}); }
BVAPI BVAPI::deleteMessage(const QString& recId) { return BVAPI(Case::deleteMessage, {recId}); }
BVAPI BVAPI::noticePermission(const QString& id) { return BVAPI(Case::noticePermission, {id}); }
BVAPI BVAPI::editPermission(const QString& id, const QString& value) { return BVAPI(Case::editPermission, {id, value}); }
BVAPI BVAPI::addFCMToken(const QString& fcmToken, const QString& jpushId, const QString& lang) { return BVAPI(Case::addFCMToken, {fcmToken, jpushId, lang}); }
BVAPI BVAPI::unBindFCM() { return BVAPI(Case::unBindFCM, {}); }
BVAPI BVAPI::updateUserLanguage() { return BVAPI(Case::updateUserLanguage, {}); }
BVAPI BVAPI::announcementList(const QString& uuid, qint64 page, qint64 nums) { return BVAPI(Case::announcementList, {uuid, page, nums}); }
BVAPI BVAPI::announcementRead(const QString& uuid, const QString& message_ids) { return BVAPI(Case::announcementRead, {uuid, message_ids}); }
BVAPI BVAPI::newCategory() { return BVAPI(Case::newCategory, {}); }
BVAPI BVAPI::newList(const QString& cateId, qint64 page, qint64 size) { return BVAPI(Case::newList, {cateId, page, size}); }
BVAPI BVAPI::newDetail(const QString& id) { return BVAPI(Case::newDetail, {id}); }
BVAPI BVAPI::breakingNewsList(const QString& important, qint64 page, qint64 size) { return BVAPI(Case::breakingNewsList, {important, page, size}); }
BVAPI BVAPI::breakingNewsDetail(const QString& id) { return BVAPI(Case::breakingNewsDetail, {id}); }
BVAPI BVAPI::calendarFeature() { return BVAPI(Case::calendarFeature, {}); }
BVAPI BVAPI::calendarEconomic(const QString& country, qint64 startTime, qint64 endTime, qint64 page, qint64 size) { return BVAPI(Case::calendarEconomic, {country, startTime, endTime, page, size}); }
BVAPI BVAPI::calendarList(const QString& type, qint64 startTime, qint64 endTime, qint64 page, qint64 size) { return BVAPI(Case::calendarList, {type, startTime, endTime, page, size}); }
BVAPI BVAPI::economicCalendar(qint64 startTime, qint64 endTime) { return BVAPI(Case::economicCalendar, {startTime, endTime}); }
BVAPI BVAPI::candleDetail(const QString& id) { return BVAPI(Case::candleDetail, {id}); }
BVAPI BVAPI::servicesList() { return BVAPI(Case::servicesList, {}); }
BVAPI BVAPI::question() { return BVAPI(Case::question, {}); }
BVAPI BVAPI::questionDetail(const QString& id) { return BVAPI(Case::questionDetail, {id}); }
BVAPI BVAPI::termsPreview(const QString& id) { return BVAPI(Case::termsPreview, {id}); }
BVAPI BVAPI::submitFeedback(const QString& content, const QString& images) { return BVAPI(Case::submitFeedback, {content, images}); }
BVAPI BVAPI::feedbackList(qint64 page) { return BVAPI(Case::feedbackList, {page}); }
BVAPI BVAPI::socketConfig() { return BVAPI(Case::socketConfig, {}); }
BVAPI BVAPI::countrys() { return BVAPI(Case::countrys, {}); }
BVAPI BVAPI::iPInfo() { return BVAPI(Case::iPInfo, {}); }
BVAPI BVAPI::versionInfo() { return BVAPI(Case::versionInfo, {}); }
BVAPI BVAPI::statement() { return BVAPI(Case::statement, {}); }
BVAPI BVAPI::webviewUrl() { return BVAPI(Case::webviewUrl, {}); }
BVAPI BVAPI::openScreenAds() { return BVAPI(Case::openScreenAds, {}); }
BVAPI BVAPI::homeBanner() { return BVAPI(Case::homeBanner, {}); }
BVAPI BVAPI::homeNotice() { return BVAPI(Case::homeNotice, {}); }
BVAPI BVAPI::homeAffiche() { return BVAPI(Case::homeAffiche, {}); }
BVAPI BVAPI::homeActiveAlert() { return BVAPI(Case::homeActiveAlert, {}); }
BVAPI BVAPI::homeCouponAlert() { return BVAPI(Case::homeCouponAlert, {}); }
BVAPI BVAPI::latestCoupons() { return BVAPI(Case::latestCoupons, {}); }
BVAPI BVAPI::userCoupon(const QString& status, const QString& productId) { return BVAPI(Case::userCoupon, {status, productId}); }
BVAPI BVAPI::activityList(qint64 page) { return BVAPI(Case::activityList, {page}); }
BVAPI BVAPI::activityDetail(const QString& id) { return BVAPI(Case::activityDetail, {id}); }
BVAPI BVAPI::pickUpActivities(const QString& id) { return BVAPI(Case::pickUpActivities, {id}); }
BVAPI BVAPI::userActiveBanner(const QString& pageid) { return BVAPI(Case::userActiveBanner, {pageid}); }
BVAPI BVAPI::inviteReward() { return BVAPI(Case::inviteReward, {}); }
BVAPI BVAPI::inviteMembers(qint64 level) { return BVAPI(Case::inviteMembers, {level}); }
BVAPI BVAPI::inviteEarnings(qint64 page) { return BVAPI(Case::inviteEarnings, {page}); }
BVAPI BVAPI::inviteEarningsDetail(const QString& id) { return BVAPI(Case::inviteEarningsDetail, {id}); }
BVAPI BVAPI::withdrawCommission(const QString& money) { return BVAPI(Case::withdrawCommission, {money}); }
BVAPI BVAPI::withdrawCommissionHistory(qint64 page) { return BVAPI(Case::withdrawCommissionHistory, {page}); }
