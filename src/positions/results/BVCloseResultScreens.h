#pragma once

// Close results: the user stream's close notices as banners (the stream plays the sound itself) and the rating sheet, by name only for a picture of it.
namespace BVCloseResultScreens {
void registerScreens();
} // namespace BVCloseResultScreens
