#pragma once

// The opacities laid on a whole view where no colour can stand for it: a picture (icon, image button,
// image view), a view of several parts, or a control between two states. A label, line or filled view at
// a fixed opacity takes a translucent colour of the palette instead. Each name is a role; the numbers
// follow the text colours' emphasis steps (the text colour at 0.9, 0.8, 0.6, 0.5).
namespace Opacity {

// ---- Icons beside text, by emphasis
// An arrow or mark as strong as the text beside it at 0.9 (a group's fold arrow, the account icon).
inline constexpr double prominentIcon = 0.9;
// A navigation bar's icon buttons (service, messages), the photo slot's plus, a reminder bell not set.
inline constexpr double secondaryIcon = 0.8;
// An arrow leading on to the next value or screen.
inline constexpr double softenedIcon = 0.7;
// The arrow between two prices, a list's filter picture, the copy icon of an account card.
inline constexpr double tertiaryIcon = 0.6;
// A small helper icon beside a value: copy, information, glossary, show or hide, a state mark.
inline constexpr double fadedIcon = 0.5;

// ---- Controls and texts between two states as the screen runs
// A control that cannot act now (a delete without a choice, a step at its limit, a locked switch, a
// voucher already used).
inline constexpr double disabledControl = 0.5;
// An option that is not the chosen one (a period, an indicator's title).
inline constexpr double unchosenOption = 0.7;
// A text button in the navigation bar at rest: a records link, the done button before anything changed.
inline constexpr double restingBarButton = 0.6;
// A label laid at a share of its colour as a whole view, at 0.9.
inline constexpr double prominentText = 0.9;
// A text laid at half strength as a whole view: a tip of several colours, a prompt's or error cover's tip, a
// review step passed, a value not set or already bound, a voucher tip while no voucher is chosen.
inline constexpr double fadedText = 0.5;
// The voucher tip once a voucher is chosen, an expired voucher's title.
inline constexpr double secondaryText = 0.8;
// A password rule before its first result, and a rule not met once checked.
inline constexpr double pendingRule = 0.6;
inline constexpr double unmetRule = 0.9;
// The mark of a rule not met, by theme (dark, light).
inline constexpr double unmetRuleMarkDark = 0.3;
inline constexpr double unmetRuleMarkLight = 0.1;

} // namespace Opacity
