#pragma once

namespace kit {
class Button;
class View;
} // namespace kit

// The share button of detail screens: the "nav_share" picture drawn in the theme's text colour,
// following theme switches.
kit::Button* makeShareButton();
// A share button in a navigation bar's content: 14 from its trailing edge, centred, 20 square
// (design lengths scaled to the screen width).
kit::Button* addShareButton(kit::View* barContent);
