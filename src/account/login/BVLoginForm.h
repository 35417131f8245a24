#pragma once

#include <QString>
#include <vector>
#include "account/palette/AccountPalette.h"

namespace kit {
class Button;
class ImageView;
class Label;
class View;
} // namespace kit
class BaseViewController;

// The look every sign-in, registration and recovery screen shares: black or white pages
// (GlobalPicker::themeBackgroundLogin), a large title with captions under it, and the accent-coloured
// buttons; and a column layout that places their rows top to bottom. Texts are looked up by their
// source text; lengths are design lengths.
namespace BVLoginForm {

kit::Label* title(const QString& source);
kit::Label* caption(const QString& source = {});                 // regular 14 at half strength
kit::Button* nextButton(const QString& source, double fontSize = 16);
kit::Button* linkButton(const QString& source);                  // regular 12, accent colour
void paintPage(BaseViewController* screen);                      // the page colour on the view and its bar
// The round Apple, Google and Facebook buttons at the bottom of the login and registration screens.
struct SignInButtons {
    kit::Button* google;
    kit::Button* apple;
    kit::Button* facebook;
};
SignInButtons signInButtons(kit::View* parent);
// The service's picture centred in one of those buttons.
kit::ImageView* signInIcon(const kit::Button* button);
// A check box drawn by its two pictures, ticked (selected) at the start.
kit::Button* checkBox();

struct Row {
    kit::View* view = nullptr;
    double gap = 0;       // below the row above (the first: below the bar plus `gap`)
    double height = 0;    // 0: the view's own
    double leading = 20;
    double trailing = 20; // < 0: not pinned at the trailing edge
};
// Adds the rows to `parent` under the screen's bar, top to bottom.
void column(kit::View* parent, const std::vector<Row>& rows);

} // namespace BVLoginForm
