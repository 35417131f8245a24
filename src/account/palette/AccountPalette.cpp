#include "account/palette/AccountPalette.h"

#include "foundation/PaletteDefinitions.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace GlobalPicker {

// ---- Backgrounds
THEME_PAIR(themeBackgroundLogin, hex("#000000"), hex("#FFFFFF"))
THEME_PAIR(themeBackgroundLoginField, hex("#20222B"), hex("#F6F6F7"))
THEME_PAIR(themeBackgroundLoginButton, QColor(32, 34, 43), QColor(51, 51, 51, 13))
THEME_PAIR(themeBackgroundExplainSheet, themeBackgroundCloseAll().at(0), themeBackgroundCloseAll().at(1))
// The Me header's identity prompt: the highlight orange, fainter on the light page.
THEME_PAIR(themeBackgroundVerifyPanel, kit::withAlpha(highlightOrange(), 0.2), kit::withAlpha(highlightOrange(), 0.1))
// Around the cards of the account information.
THEME_PAIR(themeBackgroundAccountInfo, hex("#151A20"), hex("#F8F8F8"))

// ---- Text and tints
THEME_PAIR(themeTextPhotoSlot, hex("#BFBFBF"), hex("#333333"))
THEME_PAIR(themeTintMeBarIcon, hex("#FFFFFF"), hex("#5B5B5B"))
THEME_PAIR(themeTextMeBarName, hex("#FFFFFF"), kit::withAlpha(themeTextPrimary().at(1), 0.9))
THEME_PAIR(themeTextMembersTab, themeTextPrimary().withAlpha(0.7).at(0), themeTextPrimary().withAlpha(0.7).at(1))
THEME_PAIR(themeTextPersonalRowTitle, kit::withAlpha(themeTextPrimary().at(0), 0.7), kit::withAlpha(themeTextPrimary().at(1), 0.7))
THEME_PAIR(themeTextAmountPlaceholder, themeTextPrimary().withAlpha(0.3).at(0), themeTextPrimary().withAlpha(0.3).at(1))
THEME_PAIR(themeTextWithdrawTips, kit::withAlpha(themeTextPrimary().at(0), 0.9), kit::withAlpha(themeTextPrimary().at(1), 0.9))
THEME_PAIR(themeTextWithdrawRecords, kit::withAlpha(themeTextPrimary().at(0), 0.8), kit::withAlpha(themeTextPrimary().at(1), 0.8))
FIXED(meMessageBadge, QColor(255, 0, 0))

// ---- States
FIXED(fundsIncrease, QColor(8, 172, 134))
FIXED(fundsDecrease, QColor(255, 89, 89))
FIXED(rebateVoidRed, QColor(217, 80, 90))
FIXED(recordFailedRed, QColor(217, 80, 90))

// ---- Greys
FIXED(cameraTipText, QColor(102, 102, 102))

// ---- Fills, backdrops and shadows
FIXED(videoBackdrop, backdropBase())
FIXED(shutterRing, QColor(231, 235, 255))

// ---- Gradients
FIXED(listTitleCardShadow, QColor(91, 91, 91, 5))
FIXED(membersCardShadow, kit::withAlpha(hex("#5B5B5B"), 5 / 255.0))
FIXED(commissionInfoTint, QColor(153, 153, 153))

// ---- General settings
FIXED(logoutRed, QColor(250, 82, 53))
FIXED(settingsEntryDot, QColor(255, 0, 0))
THEME_PAIR(themeTextLanguageRow, QColor(232, 233, 234), QColor(51, 51, 51, 204))

// ---- Me page
FIXED(highlightOrangeFill, withAlpha(highlightOrange(), 51))
FIXED(closingBannerEdge, QColor(255, 102, 68))
FIXED(closingBannerTint, withAlpha(warningRed(), 26))

// ---- Built documents: the pages the app writes itself (message, announcement and article details)
FIXED(outsidePageBackground, QColor(255, 255, 255))

// ---- Support pages
// Support pages.
FIXED(supportAboutPage, hex("#EFF7FF"))
THEME_PAIR(themeSupportHint, withAlpha(textOnAccent(), 128), withAlpha(backdropBase(), 128))
FIXED(supportPendingRed, navChangeRed())
THEME_PAIR(themeSupportQuestionText, withAlpha(themeTextSoft().at(0), 204), withAlpha(textOnLight(), 204))
FIXED(supportCardShadow, QColor(91, 91, 91, 5))

// ---- Invite rewards and rebates
// The invite page's own washes; its accents are the app's blue and orange.
THEME_PAIR(themeInvitePage, hex("#8CA3DF"), hex("#FED4BC"))
THEME_PAIR(themeInviteHighlight, hex("#EEE076"), themeInviteCard().at(1))
THEME_PAIR(themeInviteBar, hex("#005DB2"), highlightOrange())
THEME_PAIR(themeInviteRow, withAlpha(textOnAccent(), 26), textOnAccent())
THEME_PAIR(themeInviteValue, textOnAccent(), invitePosterText())
THEME_PAIR(themeInviteDrawTitle, themeBlueColor(), highlightOrange())
THEME_PAIR(themeInviteButtonStart, themeBlueColor(), hex("#FF7071"))
THEME_PAIR(themeInviteButtonEnd, themeBlueColor(), highlightOrange())
THEME_PAIR(themeInvitePosterTip, hex("#005EB2"), hex("#FF6609"))
FIXED(inviteRebateOrange, hex("#FF5E1F"))
THEME_PAIR(themeBackgroundVoucherSheet, hex("#1B232A"), hex("#FAFAFA"))
THEME_PAIR(themeBackgroundPresetTile, hex("#151A20"), hex("#F8F8F8"))
FIXED(depositCreditedRed, strategySampleRise())

// ---- Identity verification
THEME_PAIR(themeTextCurrentStep, QColor(255, 255, 255, 230), QColor(51, 51, 51, 230))
FIXED(pendingStepGrey, QColor(120, 120, 120))
FIXED(verifiedDepositGreen, QColor(94, 213, 168))

// ---- Named opacities of support, identity checks, sign-in, registration, withdrawal, deposit, checkout and me
// (src/account/{support,kyc,login,register,withdraw,deposit,checkout,me})
FIXED(accentDisabled, kit::withAlpha(themeBlueColor(), 0.5))
FIXED(couponTicketDetail, kit::withAlpha(textOnLight(), 0.9))
THEME_PAIR(themeTextServiceAccount, themeTextPrimary().withAlpha(0.6).at(0), themeTextPrimary().withAlpha(0.6).at(1))
THEME_PAIR(themeTextKeywordTitle, themeTextPrimary().withAlpha(0.9).at(0), themeTextPrimary().withAlpha(0.9).at(1))
THEME_PAIR(themeTextKeywordBody, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
FIXED(cameraShade, kit::withAlpha(backdropBase(), 0.7))
THEME_PAIR(themeTextDocumentAsk, themeTextPrimary().withAlpha(0.7).at(0), themeTextPrimary().withAlpha(0.7).at(1))
THEME_PAIR(themeTextKycPlaceholder, themeTextPrimary().withAlpha(0.3).at(0), themeTextPrimary().withAlpha(0.3).at(1))
THEME_PAIR(themeTextCodeNotFoundTips, themeTextPrimary().withAlpha(0.9).at(0), themeTextPrimary().withAlpha(0.9).at(1))
THEME_PAIR(themeLoginPhoneLine, themeTextPrimary().withAlpha(0.2).at(0), themeTextPrimary().withAlpha(0.2).at(1))
THEME_PAIR(themeTextWayTop, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))
THEME_PAIR(themeTextWaySubtitle, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
THEME_PAIR(themeTextWayNote, themeTextPrimary().withAlpha(0.4).at(0), themeTextPrimary().withAlpha(0.4).at(1))
THEME_PAIR(themeDepositIconFaded, kit::withAlpha(textOnAccent(), 0.5), kit::withAlpha(textOnLight(), 0.5))
THEME_PAIR(themeTextDepositPlaceholder, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
FIXED(depositWayChosenFill, kit::withAlpha(themeBlueColor(), 0.2))
// The voucher photo picker's top bar over the checkouts: its fill and its texts.
THEME_PAIR(themeCheckoutPickerBar, hex("#151A20"), hex("#FFFFFF"))
THEME_PAIR(themeCheckoutPickerBarText, hex("#FFFFFF"), hex("#000000"))
// The bank checkout's tips paragraph: white, and a grey a shade lighter than the text on light.
THEME_PAIR(themeTextBankCheckoutTips, themeTextPrimary().at(0), hex("#353535"))
THEME_PAIR(themeCheckoutRowLine, themeTextPrimary().withAlpha(0.1).at(0), themeTextPrimary().withAlpha(0.1).at(1))

// ---- Bindings, records, panels, settings, funds, security, invite, rebates and transactions
THEME_PAIR(themeRowSeparator, kit::withAlpha(themeTextPrimary().at(0), 0.1), kit::withAlpha(themeTextPrimary().at(1), 0.1))
THEME_PAIR(themeInviteDivider, themeTextPrimary().withAlpha(0.2).at(0), themeTextPrimary().withAlpha(0.2).at(1))
THEME_PAIR(themeTextSheetTitle, kit::withAlpha(themeTextPrimary().at(0), 0.9), kit::withAlpha(themeTextPrimary().at(1), 0.9))
THEME_PAIR(themeTextSheetMessage, kit::withAlpha(themeTextPrimary().at(0), 0.8), kit::withAlpha(themeTextPrimary().at(1), 0.8))
THEME_PAIR(themeTextSheetDetail, kit::withAlpha(themeTextPrimary().at(0), 0.6), kit::withAlpha(themeTextPrimary().at(1), 0.6))
THEME_PAIR(themeTextSheetHint, kit::withAlpha(themeTextPrimary().at(0), 0.5), kit::withAlpha(themeTextPrimary().at(1), 0.5))
THEME_PAIR(themeTextSheetFootnote, kit::withAlpha(themeTextPrimary().at(0), 0.3), kit::withAlpha(themeTextPrimary().at(1), 0.3))
THEME_PAIR(themeTextContactVerified, kit::withAlpha(themeTextPrimary().at(0), 0.8), kit::withAlpha(themeTextPrimary().at(1), 0.8))
THEME_PAIR(themeTextContactValue, kit::withAlpha(themeTextPrimary().at(0), 0.6), kit::withAlpha(themeTextPrimary().at(1), 0.6))
THEME_PAIR(themeTextRecordTime, kit::withAlpha(themeTextPrimary().at(0), 0.5), kit::withAlpha(themeTextPrimary().at(1), 0.5))
THEME_PAIR(themeTextUserName, kit::withAlpha(themeTextPrimary().at(0), 0.9), kit::withAlpha(themeTextPrimary().at(1), 0.9))
THEME_PAIR(themeTextUserID, kit::withAlpha(themeTextPrimary().at(0), 0.6), kit::withAlpha(themeTextPrimary().at(1), 0.6))
THEME_PAIR(themeTintMenuIcon, kit::withAlpha(themeTextPrimary().at(0), 0.9), kit::withAlpha(themeTextPrimary().at(1), 0.9))
THEME_PAIR(themeTextMenuCaption, kit::withAlpha(themeTextPrimary().at(0), 0.7), kit::withAlpha(themeTextPrimary().at(1), 0.7))
THEME_PAIR(themeTextSettingValue, kit::withAlpha(themeTextPrimary().at(0), 0.5), kit::withAlpha(themeTextPrimary().at(1), 0.5))
THEME_PAIR(themeTextSettingNote, kit::withAlpha(themeTextPrimary().at(0), 0.5), kit::withAlpha(themeTextPrimary().at(1), 0.5))
THEME_PAIR(themeTextSettingTitle, kit::withAlpha(themeTextPrimary().at(0), 0.8), kit::withAlpha(themeTextPrimary().at(1), 0.8))
THEME_PAIR(themeTextDeviceNote, kit::withAlpha(themeTextPrimary().at(0), 0.9), kit::withAlpha(themeTextPrimary().at(1), 0.9))
THEME_PAIR(themeTextDeviceValue, kit::withAlpha(themeTextPrimary().at(0), 0.7), kit::withAlpha(themeTextPrimary().at(1), 0.7))
THEME_PAIR(themeTextDeviceTime, kit::withAlpha(themeTextPrimary().at(0), 0.6), kit::withAlpha(themeTextPrimary().at(1), 0.6))
THEME_PAIR(themeTextTwoFactorTip, kit::withAlpha(themeTextPrimary().at(0), 0.5), kit::withAlpha(themeTextPrimary().at(1), 0.5))
THEME_PAIR(themeTextTwoFactorMethod, kit::withAlpha(themeTextPrimary().at(0), 0.9), kit::withAlpha(themeTextPrimary().at(1), 0.9))
THEME_PAIR(themeTextRebateName, kit::withAlpha(themeTextPrimary().at(0), 0.9), kit::withAlpha(themeTextPrimary().at(1), 0.9))
THEME_PAIR(themeTextRebateColumnTitle, kit::withAlpha(themeTextPrimary().at(0), 0.8), kit::withAlpha(themeTextPrimary().at(1), 0.8))
THEME_PAIR(themeEarningsTabIdle, kit::withAlpha(themeTextStrong().at(0), 0.8), kit::withAlpha(themeTextStrong().at(1), 0.8))
THEME_PAIR(themeTextVoidedAmount, kit::withAlpha(themeTextPrimary().at(0), 0.5), kit::withAlpha(themeTextPrimary().at(1), 0.5))
THEME_PAIR(themeTextRebateRemark, kit::withAlpha(themeTextPrimary().at(0), 0.4), kit::withAlpha(themeTextPrimary().at(1), 0.4))
THEME_PAIR(themeTextTransactionDetail, kit::withAlpha(themeTextPrimary().at(0), 0.7), kit::withAlpha(themeTextPrimary().at(1), 0.7))
THEME_PAIR(themeTextDetailsTitleNormal, kit::withAlpha(themeTextStrong().at(0), 0.7), kit::withAlpha(themeTextStrong().at(1), 0.7))
THEME_PAIR(themeTextTransactionTime, kit::withAlpha(themeTextPrimary().at(0), 0.3), kit::withAlpha(themeTextPrimary().at(1), 0.3))
FIXED(balanceDivider, kit::withAlpha(textOnAccent(), 0.2))
FIXED(balanceCardShadow, kit::withAlpha(cardShadow(), 0.1))
FIXED(accountLevelTagFill, kit::withAlpha(themeBlueColor(), 0.2))
FIXED(verifiedTagFill, kit::withAlpha(safeGreen(), 0.2))
FIXED(unverifiedTagFill, kit::withAlpha(warningRed(), 0.2))
FIXED(balanceTileTitle, kit::withAlpha(textOnAccent(), 0.7))
FIXED(userGroupPillFill, kit::withAlpha(themeBlueColor(), 0.2))
FIXED(userVerifiedBadge, QColor(5, 179, 113))
FIXED(userUnverifiedBadge, QColor(250, 82, 53))
FIXED(menuRowRedDot, QColor(255, 0, 0))
FIXED(disabledBlueButton, kit::withAlpha(themeBlueColor(), 0.5))
FIXED(deletionStepCircleFill, kit::withAlpha(themeBlueColor(), 0.2))
FIXED(deletionWarningText, kit::withAlpha(themeBlueColor(), 0.8))
FIXED(contactVerifiedMark, QColor(5, 179, 113))

THEME_PAIR(themeBackgroundWithdrawEntry, hex("#282E35"), hex("#F8F8F8"))
THEME_PAIR(themeTextWithdrawPlaceholder, themeTextPrimary().withAlpha(0.3).at(0), themeTextPrimary().withAlpha(0.3).at(1))
FIXED(withdrawWalletChosenFill, kit::withAlpha(themeBlueColor(), 0.2))
FIXED(withdrawEmptyText, QColor(153, 153, 153))

QColor userBadgeWash(const QColor& badgeText) { return kit::withAlpha(badgeText, 0.2); }

} // namespace GlobalPicker
