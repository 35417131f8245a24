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

// ---- Text and tints
// The caption of an empty document photo area.
const kit::ColorPicker& themeTextPhotoSlot();

// ---- States
// A funds change that adds to the balance, and one that takes from it.
const QColor& fundsIncrease();
const QColor& fundsDecrease();
// The state of a voided rebate.
const QColor& rebateVoidRed();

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
const kit::ColorPicker& themeCheckoutRowLine();

} // namespace GlobalPicker
