#pragma once

namespace kit {
class ImageView;
}

// The small forward arrow of settings rows and chooser cards, in the text colour of the theme and
// mirrored in a right-to-left interface.
kit::ImageView* makeSecurityArrowImageView();
