#pragma once

#include <QColor>

// What lies behind and around content: tip and guide fills, the dimmed backdrops behind sheets and alerts,
// shadows, page dots and the gradients of the reward and withdrawal buttons. The same in both themes.
// Part of the one palette (foundation/GlobalPicker.h says its rules); the values are in GlobalPicker.cpp.
namespace GlobalPicker {

// ---- Fills, backdrops and shadows
// The dark tip bubble of the order form.
const QColor& tipBackground();
// The button of a feature guide over its dark backdrop.
const QColor& guideButtonFill();
// The colour a sheet backdrop dims towards.
const QColor& backdropBase();
// The dimmed backdrop behind sheets, pickers and popups.
const QColor& backdropDim();
// The deep backdrop behind alerts and covers.
const QColor& backdropDeep();
// The backdrop behind the order share sheet.
const QColor& backdropHalf();
// The backdrop behind a prompt alert.
const QColor& backdropPrompt();
// The shadow of a floating entry.
const QColor& floatingShadow();
// The shadow of the Me page's funds card (drawn at 0.1).
const QColor& cardShadow();
// The shadow above the instrument page's bottom bar.
const QColor& instrumentBarShadow();
// The chosen dot of a page control.
const QColor& pageDotSelected();
// The other dots of a page control.
const QColor& pageDotNormal();

// ---- Gradients
// The far end of the reward and coupon gradients.
const QColor& rewardGradientEnd();
// The withdrawal button gradient.
const QColor& payoutGradientStart();
const QColor& payoutGradientEnd();
// The withdrawal button shadow.
const QColor& payoutShadowStart();
const QColor& payoutShadowEnd();

} // namespace GlobalPicker
