#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the account layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Backgrounds
// The sign-in screens.
const kit::ColorPicker& themeBackgroundLogin();
// The phone-number field of sign-in.
const kit::ColorPicker& themeBackgroundLoginField();
// The secondary buttons of sign-in.
const kit::ColorPicker& themeBackgroundLoginButton();
// The secure-mode explanation sheet (the close-all alert's colours).
const kit::ColorPicker& themeBackgroundExplainSheet();
const kit::ColorPicker& themeBackgroundVerifyPanel();
const kit::ColorPicker& themeBackgroundAccountInfo();

// ---- Text and tints
// The caption of an empty document photo area.
const kit::ColorPicker& themeTextPhotoSlot();
// The theme and message icons of the me page's bar.
const kit::ColorPicker& themeTintMeBarIcon();
// The nickname in the me page's bar: white, or the primary text at 0.9 in the light theme.
const kit::ColorPicker& themeTextMeBarName();
// The titles of the personal data rows: the primary text at 0.7.
const kit::ColorPicker& themeTextPersonalRowTitle();
const kit::ColorPicker& themeTextMembersTab();
// The placeholder of the withdrawal amount: the primary text at 0.3.
const kit::ColorPicker& themeTextAmountPlaceholder();
// The withdraw funds screen's tips: the primary text at 0.9.
const kit::ColorPicker& themeTextWithdrawTips();
// The withdraw funds screen's records button in the bar: the primary text at 0.8.
const kit::ColorPicker& themeTextWithdrawRecords();

// ---- States
// The unread count's badge on the me page's message button.
const QColor& meMessageBadge();
// A funds change that adds to the balance, and one that takes from it.
const QColor& fundsIncrease();
const QColor& fundsDecrease();
// The state of a voided rebate.
const QColor& rebateVoidRed();
// The failed state of a deposit or withdrawal order.
const QColor& recordFailedRed();

// ---- Greys
// The instructions under the document camera.
const QColor& cameraTipText();

// ---- Fills, backdrops and shadows
// Behind a video while no frame shows (the backdrop's black).
const QColor& videoBackdrop();
// The ring of the document camera's shutter.
const QColor& shutterRing();

// ---- Gradients
// The soft shadow of the rebates lists' card of column titles, in the light theme.
const QColor& listTitleCardShadow();
const QColor& membersCardShadow();
// The info button beside a rebate's commission in the friend's trade.
const QColor& commissionInfoTint();

// ---- General settings
// The logout button of the settings screen.
const QColor& logoutRed();
// The dot of a settings entry not opened yet.
const QColor& settingsEntryDot();
// The title of the language row of the Me page.
const kit::ColorPicker& themeTextLanguageRow();

// ---- Me page
// The tag behind a highlight-orange text ("未验证" on the security row).
const QColor& highlightOrangeFill();
// The edge of the account-closing banner.
const QColor& closingBannerEdge();
// The faint red wash over the account-closing banner's card.
const QColor& closingBannerTint();

// ---- Built documents: the pages the app writes itself (message, announcement and article details)
// Under an outside page (the web checkout's payment pages): a browser's white, whatever the theme,
// so that a page without a background of its own reads as its site meant it.
const QColor& outsidePageBackground();

// ---- Support pages
// The about page's own light page and its bar, in both themes.
const QColor& supportAboutPage();
// The feedback form's hint over the empty text.
const kit::ColorPicker& themeSupportHint();
// A feedback entry still waiting for a reply.
const QColor& supportPendingRed();
// Help-centre question rows.
const kit::ColorPicker& themeSupportQuestionText();
// The faint shadow of the feedback picture area.
const QColor& supportCardShadow();

// ---- Invite rewards and rebates
// The invite page behind its header picture.
const kit::ColorPicker& themeInvitePage();
// The invite slogans and the pill behind the rebate line.
const kit::ColorPicker& themeInviteHighlight();
// The invite page's bar once scrolled (at the scroll's alpha).
const kit::ColorPicker& themeInviteBar();
// Rows and blocks on an invite card: white at a tenth in the dark theme, white in the light one.
const kit::ColorPicker& themeInviteRow();
// The invite code and link in their boxes.
const kit::ColorPicker& themeInviteValue();
// The title of the earnings card's transfer button.
const kit::ColorPicker& themeInviteDrawTitle();
// The invite-now button's gradient, right end then left end.
const kit::ColorPicker& themeInviteButtonStart();
const kit::ColorPicker& themeInviteButtonEnd();
// The poster's line over its QR code.
const kit::ColorPicker& themeInvitePosterTip();
// The rebate line on the invite pills.
const QColor& inviteRebateOrange();
// The deposit voucher chooser.
const kit::ColorPicker& themeBackgroundVoucherSheet();
// An amount preset of the deposit page.
const kit::ColorPicker& themeBackgroundPresetTile();
// The amount the deposit credits.
const QColor& depositCreditedRed();

// ---- Identity verification
// The current step of the review progress: the text colour at 0.9.
const kit::ColorPicker& themeTextCurrentStep();
// A review step still to come.
const QColor& pendingStepGrey();
// The deposit call of a verified identity.
const QColor& verifiedDepositGreen();

// ---- Named opacities of support, identity checks, sign-in, registration, withdrawal, deposit, checkout and me
// (src/account/{support,kyc,login,register,withdraw,deposit,checkout,me})
// The accent at one half: a disabled accent button's fill or title.
const QColor& accentDisabled();
// The tip and time of a deposit voucher's ticket, on its light paper in both themes.
const QColor& couponTicketDetail();
// The account line of a customer-service row.
const kit::ColorPicker& themeTextServiceAccount();
// The term and the explanation of the keyword sheet.
const kit::ColorPicker& themeTextKeywordTitle();
const kit::ColorPicker& themeTextKeywordBody();
// The shade around the document camera's window.
const QColor& cameraShade();
// The question under a document photo's icon.
const kit::ColorPicker& themeTextDocumentAsk();
// The placeholder of an identity form's field.
const kit::ColorPicker& themeTextKycPlaceholder();
// The explanation of the code-not-received page.
const kit::ColorPicker& themeTextCodeNotFoundTips();
// The line under the sign-in phone number.
const kit::ColorPicker& themeLoginPhoneLine();
// A withdrawal way tile's top line, subtitle and note.
const kit::ColorPicker& themeTextWayTop();
const kit::ColorPicker& themeTextWaySubtitle();
const kit::ColorPicker& themeTextWayNote();
// The icon of a deposit panel button that cannot be tapped.
const kit::ColorPicker& themeDepositIconFaded();
// The placeholder of the deposit amount.
const kit::ColorPicker& themeTextDepositPlaceholder();
// The fill of the chosen deposit way card.
const QColor& depositWayChosenFill();
// The hairline between the rows of a checkout.
const kit::ColorPicker& themeCheckoutPickerBar();
const kit::ColorPicker& themeCheckoutPickerBarText();
const kit::ColorPicker& themeTextBankCheckoutTips();
const kit::ColorPicker& themeCheckoutRowLine();

// ---- Bindings, records, panels, settings, funds, security, invite, rebates and transactions
// The text colour at the opacities these screens give it, named for what they show.
// The hairline under a row of the records, settings, security and profile lists: the text colour at 0.1.
const kit::ColorPicker& themeRowSeparator();
// The line between the two figures of the invite card: the text colour at 0.2.
const kit::ColorPicker& themeInviteDivider();
// The title of a prompt or explanation sheet, and its leading line: the text colour at 0.9.
const kit::ColorPicker& themeTextSheetTitle();
// The message under a prompt's title: the text colour at 0.8.
const kit::ColorPicker& themeTextSheetMessage();
// A sheet's line of detail under a step's title: the text colour at 0.6.
const kit::ColorPicker& themeTextSheetDetail();
// A sheet's or tip's explanation: the text colour at 0.5.
const kit::ColorPicker& themeTextSheetHint();
// The last, faintest note of an explanation sheet: the text colour at 0.3.
const kit::ColorPicker& themeTextSheetFootnote();
// The "verified" title of the bound phone or e-mail page: the text colour at 0.8.
const kit::ColorPicker& themeTextContactVerified();
// The bound number or address under it: the text colour at 0.6.
const kit::ColorPicker& themeTextContactValue();
// The time of a deposit, withdrawal or rebate record: the text colour at 0.5.
const kit::ColorPicker& themeTextRecordTime();
// The user's name on the profile headers: the text colour at 0.9.
const kit::ColorPicker& themeTextUserName();
// The user's id under it: the text colour at 0.6.
const kit::ColorPicker& themeTextUserID();
// The icons of the real-account menu: the text colour at 0.9.
const kit::ColorPicker& themeTintMenuIcon();
// The captions of the real-account menu: the text colour at 0.7.
const kit::ColorPicker& themeTextMenuCaption();
// The value at the end of a settings row (the cache size): the text colour at 0.5.
const kit::ColorPicker& themeTextSettingValue();
// The explanation under a settings screen's title: the text colour at 0.5.
const kit::ColorPicker& themeTextSettingNote();
// The title of a notification settings row: the text colour at 0.8.
const kit::ColorPicker& themeTextSettingTitle();
// The header and footer of the device list: the text colour at 0.9.
const kit::ColorPicker& themeTextDeviceNote();
// A value of a device's detail: the text colour at 0.7.
const kit::ColorPicker& themeTextDeviceValue();
// The last sign-in time of a device: the text colour at 0.6.
const kit::ColorPicker& themeTextDeviceTime();
// The explanation of the two-step verification screen: the text colour at 0.5.
const kit::ColorPicker& themeTextTwoFactorTip();
// The heading of its methods: the text colour at 0.9.
const kit::ColorPicker& themeTextTwoFactorMethod();
// The leading column of a rebate row: the text colour at 0.9.
const kit::ColorPicker& themeTextRebateName();
// The column titles of the rebate lists: the text colour at 0.8.
const kit::ColorPicker& themeTextRebateColumnTitle();
// The amount of a voided rebate: the text colour at 0.5.
const kit::ColorPicker& themeTextVoidedAmount();
// The rebates page's tab titles not selected: the strong text colour at 0.8.
const kit::ColorPicker& themeEarningsTabIdle();
// The remark of a rebate's detail: the text colour at 0.4.
const kit::ColorPicker& themeTextRebateRemark();
// The order kind and numbers of a transaction record: the text colour at 0.7.
const kit::ColorPicker& themeTextTransactionDetail();
// The time of a transaction record: the text colour at 0.3.
const kit::ColorPicker& themeTextTransactionTime();
// The funds details' titles not selected: the selected titles' colour at 0.7.
const kit::ColorPicker& themeTextDetailsTitleNormal();
// The line between the balance card's figures: the accent's text at 0.2.
const QColor& balanceDivider();
// The balance card's shadow: the card shadow at 0.1.
const QColor& balanceCardShadow();
// The account level's tag on the account info list: the app's blue at 0.2.
const QColor& accountLevelTagFill();
// The tag of a verified identity: green at 0.2.
const QColor& verifiedTagFill();
// The tag of an unverified identity: red at 0.2.
const QColor& unverifiedTagFill();
// The titles of the balance tiles: the accent's text at 0.7.
const QColor& balanceTileTitle();
// The user's group pill on the profile header: the app's blue at 0.2.
const QColor& userGroupPillFill();
// The verification badges of the me-page user block: green when verified, red-orange otherwise.
const QColor& userVerifiedBadge();
const QColor& userUnverifiedBadge();
// The red dot of a me-page menu row.
const QColor& menuRowRedDot();
// A disabled blue button (adjusting the demo funds, the commission withdrawal): the app's blue at 0.5.
const QColor& disabledBlueButton();
// The round icons of the account closing steps: the app's blue at 0.2.
const QColor& deletionStepCircleFill();
// The warning line of the account closing confirmation: the app's blue at 0.8.
const QColor& deletionWarningText();
// The withdrawal methods list and account forms: the fill of an account's row and of a field's
// entry, an entry's placeholder (the text colour at 0.3), the chosen account's row (the app's blue
// at 0.2) and the empty list's "no data".
const kit::ColorPicker& themeBackgroundWithdrawEntry();
const kit::ColorPicker& themeTextWithdrawPlaceholder();
const QColor& withdrawWalletChosenFill();
const QColor& withdrawEmptyText();
// The green tick of a bound contact: the security centre's bound card and the bound phone or e-mail page.
const QColor& contactVerifiedMark();
// The wash behind the account header's level badge: its text colour at 0.2.
QColor userBadgeWash(const QColor& badgeText);

} // namespace GlobalPicker
