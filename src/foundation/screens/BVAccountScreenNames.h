#pragma once

#include <QLatin1StringView>

// The names of the screens the account layer registers, as BVScreenName::name constants; any layer
// that opens one by name includes this. See foundation/BVScreenName.h.
#define BV_ACCOUNT_SCREEN_NAMES(X)                                          \
    X(meTab, "BVAccountViewController")                                     \
    X(marketPriceTips, "BVMarketPriceTipsViewController")                   \
    X(login, "BVLoginViewController")                                       \
    X(registration, "BVRegisterViewController")                             \
    X(registrationVerify, "BVRegisterVerifyViewController")                 \
    X(forgotPassword, "BVForgotPasswordViewController")                     \
    X(mainWebView, "BVMainWebViewViewController")                           \
    X(infoWebView, "BVInfoWebViewController")                               \
    X(themeManager, "BVThemeManagerViewController")                         \
    X(transactionDetails, "BVTransactionDetailsViewController")             \
    X(depositRecordDetail, "BVDepositRecordDetailViewController")           \
    X(depositRecordOtherDetail, "BVDepositRecordOtherDetailViewController") \
    X(withdrawalRecordDetail, "BVWithdrawalRecordDetailViewController")     \
    X(fundsChangeDetail, "BVFundsChangeDetailViewController")               \
    X(feedback, "BVFeedbackViewController")                                 \
    X(feedbackHistory, "BVFeedbackHistoryViewController")                   \
    X(inviteRewards, "BVInviteRewardsViewController")                       \
    X(earningsDetail, "BVEarningsDetailViewController")                     \
    X(commissionDetail, "BVCommissionDetailViewController")                 \
    X(customerService, "BVCustomerServiceViewController")                   \
    X(faq, "BVFAQViewController")                                           \
    X(faqDetail, "BVFAQDetailViewController")                               \
    X(keywords, "BVKeywordsViewController")                                 \
    X(aboutUs, "BVAboutUsViewController")                                   \
    X(termsPreview, "BVTermsPreviewViewController")                         \
    X(aboutWebView, "BVAboutWebViewController")                             \
    X(contactUs, "BVContactUsViewController")                               \
    X(securitySettings, "BVSecuritySettingsViewController")                 \
    X(deviceManagement, "BVDeviceManagementViewController")                 \
    X(twoFactor, "BVTwoFactorViewController")                               \
    X(realNameAuthentication, "BVRealNameAuthenViewController")             \
    X(verificationStatus, "BVVerificationStatusViewController")             \
    X(documentUpload, "BVDocumentUploadViewController")                     \
    X(documentCamera, "BVCameraViewController")                             \
    X(faceCapture, "BVLiveDetectViewController")                            \
    X(textPickerSheet, "BVTextPickerSheet")                                 \
    X(datePickerSheet, "BVDatePickerSheet")                                 \
    X(personalData, "BVPersonalDataViewController")                         \
    X(deposit, "BVDepositViewController")                                   \
    X(withdrawFunds, "BVWithdrawFundsViewController")                       \
    X(adjustingAssets, "BVAdjustingAssetsViewController")                   \
    X(accountSettings, "BVAccountSetViewController")                        \
    X(marketSettings, "BVMarketSettingsViewController")                     \
    X(tradingSetup, "BVTradingSetupViewController")                         \
    X(launchTab, "BVInitialViewController")                                 \
    X(chooseLanguage, "BVChooseLanguageViewController")                     \
    X(depositWebPage, "BVMainDepositViewController")                        \
    X(chartType, "BVAccountChartTypeViewController")                        \
    X(fundsChangesPage, "BVFundsDetailViewController")                      \
    X(transactionRecordsPage, "BVTransactionRecordViewController")          \
    X(depositRecordsPage, "BVDepositRecordViewController")                  \
    X(withdrawalRecordsPage, "BVWithdrawalRecordViewController")            \
    X(accountInformation, "BVAccountInfoViewController")                    \
    X(demoExpiry, "BVMoniExpiredViewController")                            \
    X(avatarChange, "BVAvatarChangeViewController")                         \
    X(changeVerifyPassword, "BVChangeVerifyPasswordViewController")         \
    X(bindMobileVerifyPassword, "BVBindMobileVerifyPasswordViewController") \
    X(bindEmailVerifyPassword, "BVBindEmailVerifyPasswordViewController")   \
    X(changePassword, "BVChangePasswordViewController")                     \
    X(bindMobile, "BVBindMobileViewController")                             \
    X(bindEmail, "BVBindEmailViewController")                               \
    X(bindMobileSetPassword, "BVBindMoblieSetNewPasswordViewController")    \
    X(bindEmailSetPassword, "BVBindEmailSetNewPasswordViewController")      \
    X(phoneVerified, "BVPhoneVerifiedViewController")                       \
    X(emailVerified, "BVEmailVerifiedViewController")                       \
    X(phoneChangeTip, "BVPhoneVeriedTipViewController")                     \
    X(emailChangeTip, "BVEmailVeriedTipViewController")                     \
    X(accountDeletion, "BVAccountDeletionViewController")                   \
    X(accountDeletionConfirm, "BVAccDeletionAffirmViewController")          \
    X(deviceDetail, "BVDeviceDetailViewController")                         \
    X(twoFactorOpenSmsTip, "BVTwoFactorOpenSmsTipViewController")           \
    X(twoFactorOpenEmailTip, "BVTwoFactorOpenEmailTipViewController")       \
    X(twoFactorNotVerifiedTip, "BVTwoFactorNotTipViewController")           \
    X(twoFactorOtherWayTip, "BVTwoFactorOtherTipViewController")            \
    X(twoFactorSmsCode, "BVTwoFactorSMSCodeViewController")                 \
    X(twoFactorEmailCode, "BVTwoFactorEmailCodeViewController")             \
    X(secureModeExplanation, "BVSecuritySafetyShowViewController")          \
    X(invitePoster, "BVInviteRewardsShareViewControllerV2")                 \
    X(inviteMembers, "BVMembersListViewController")                         \
    X(earningsMain, "BVEarningsMainViewController")                         \
    X(earningsExplain, "BVEarningsExplainViewController")               \
    X(withdrawalMethods, "BVWithdrawalManagerViewController")               \
    X(withdrawalEmailCode, "BVWithdrawalEmailCodeViewController")           \
    X(withdrawalForm, "BVWithdrawalFormViewController")

namespace BVScreenName {

#define BV_SCREEN_NAME_CONSTANT(constant, name) inline constexpr QLatin1StringView constant{name};
BV_ACCOUNT_SCREEN_NAMES(BV_SCREEN_NAME_CONSTANT)
#undef BV_SCREEN_NAME_CONSTANT

} // namespace BVScreenName
