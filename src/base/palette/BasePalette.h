#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the base layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Backgrounds
// The search field of the watchlist search bar.
const kit::ColorPicker& themeBackgroundSearchBar();
// The date buttons of the record filter.
const kit::ColorPicker& themeBackgroundDateButton();
// A prompt alert.
const kit::ColorPicker& themeBackgroundPrompt();
// The buttons of a prompt alert.
const kit::ColorPicker& themeBorderPrompt();
// The logo band of a shared picture.
const kit::ColorPicker& themeBackgroundShareLogo();
// The progress HUD.
const kit::ColorPicker& themeBackgroundHUD();

// ---- Text and tints
// The arrow of the order form choice rows.
const kit::ColorPicker& themeTintChoiceArrow();

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
// The selection band of a date picker.
const kit::ColorPicker& themeFillDateSelection();
// The band of a picker sheet's wheels: the text colour at 0.1.
const kit::ColorPicker& themePickerSeparator();
// The segment bar of the protection block.
const kit::ColorPicker& themeFillProtectionSegment();

// ---- Fills, backdrops and shadows
// The line of a graph view.
const QColor& graphStroke();
// Behind a snapshot of a view without a background of its own.
const QColor& snapshotBackground();
// The background of a toast.
const QColor& toastBackground();
// The tint of an extra-light blurred backdrop.
const QColor& blurExtraLightTint();
// The tint of a light blurred backdrop.
const QColor& blurLightTint();
// The tint of a dark blurred backdrop.
const QColor& blurDarkTint();
// The drag handle of a sheet.
const QColor& sheetHandle();
// The drag handle of a sheet pulled down.
const QColor& sheetHandlePulled();
// The dark modules of a QR code.
const QColor& qrModule();
// The light modules of a QR code.
const QColor& qrBackground();

// ---- Gradients
// A reward gradient that cannot be used.
const QColor& disabledGradient();
// The start of a progress bar below one half.
const QColor& progressLowStart();
// The start of a full progress bar.
const QColor& progressHighStart();
// The start of a plain progress bar.
const QColor& progressPlainStart();
// The end of a plain progress bar.
const QColor& progressPlainEnd();

// ---- Controls before they are styled
// The selected title, count and indicator line of a strip before it is styled.
const QColor& stripDefaultMark();
// A strip title before it is styled.
const QColor& stripDefaultTitle();
// The favourite button when on, and its burst.
const QColor& favouriteOn();
// The favourite button when off.
const QColor& favouriteOff();
// The sparks of the favourite button.
const QColor& favouriteLine();

// ---- Invite rewards and rebates
// The rules page's show-more button under the pointer.
const kit::ColorPicker& themeRulesButtonHover();
// The title tab of the rules popup.
const QColor& inviteRulesTab();

// ---- The page's text colours at an opacity
// The title of a formula sheet.
const kit::ColorPicker& themeTextFormulaSheetTitle();
// The title of the limited offer sheet.
const kit::ColorPicker& themeTextLimitedOfferTitle();
// The order number beside its copy button.
const kit::ColorPicker& themeTextOrderId();
// The copy button of an order number.
const kit::ColorPicker& themeTintOrderIdCopy();
// The text of a trade message banner.
const kit::ColorPicker& themeTextTradeMessage();
// The tip of the record delete sheet.
const kit::ColorPicker& themeTextRecordDeleteTip();
// The expected result under a protection level.
const kit::ColorPicker& themeTextProtectionExpected();
// An idle title of the segmented bar with a background indicator.
const kit::ColorPicker& themeTextSegmentIdle();
// The fill of a home segmented cell's title.
const kit::ColorPicker& themeFillSegmentedCell();
// A faint separator: the record filters, the order form rows, the share code.
const kit::ColorPicker& themeLineFaint();
// The separators of the order form's information rows.
const kit::ColorPicker& themeLineTradeConfigInfo();
// The pill behind the selected segment.
const QColor& segmentedPill();
// The fill behind a position's leverage badge.
const QColor& leverBadgeFill();
// The titles of a paging title bar that are not selected.
const kit::ColorPicker& themePagingTitleIdle();
// The cancel button of a bottom picker.
const kit::ColorPicker& themePickerCancelTitle();
// The record filters: a chosen option's wash, an option's title not chosen, the bar's titles at rest.
const QColor& recordFilterChosenFill();
const kit::ColorPicker& themeRecordFilterOptionTitle();
const kit::ColorPicker& themeRecordFilterBarTitle();

} // namespace GlobalPicker
