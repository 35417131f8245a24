#pragma once

#include "kit/theme/Theme.h"

#include <QColor>
#include <QList>

// The invite rewards and rebates part of the palette (defined with the rest in GlobalPicker.cpp),
// declared apart so that adding it does not rebuild every screen that reads the palette.
namespace GlobalPicker {

// ---- Invite rewards and rebates
// The invite page behind its header picture.
const kit::ColorPicker& themeInvitePage();
// The invite page's cards (statistics and ranking, the rules popup).
const kit::ColorPicker& themeInviteCard();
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
// The poster's slogans on white.
const QColor& invitePosterText();
// The rules page's show-more button under the pointer.
const kit::ColorPicker& themeRulesButtonHover();
// The title tab of the rules popup.
const QColor& inviteRulesTab();
// The ranking's number badges by place (0 to 9; the medal places are clear).
const QList<QColor>& inviteRankBadges();
// The instrument page's activity banner and its texts.
const kit::ColorPicker& themeActivityBanner();
const QColor& activityOrange();

} // namespace GlobalPicker
