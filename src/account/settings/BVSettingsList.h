#pragma once

#include <functional>

namespace kit {
class Button;
class CollectionView;
class CollectionViewDataSource;
class CollectionViewDelegate;
class ViewController;
} // namespace kit

// The list of a settings screen: a collection view on a flow layout with the page background,
// always bouncing, fed and told by the screen, filling its view under the navigation bar. When the
// window turns its layout is made again (after `turned`, when given). The screen registers its
// cells and, as it goes, detaches itself.
namespace BVSettingsList {

kit::CollectionView* make(kit::ViewController* screen, kit::CollectionViewDataSource* dataSource, kit::CollectionViewDelegate* delegate,
                          std::function<void()> turned = {});
// Lets go of the screen as the list's data source and delegate (null is fine).
void detach(kit::CollectionView* list);
// Gives `button` the settings' info mark ("secFloor_dialog"), drawn in the theme's text colour so
// that it shows on the dark theme's rows as on the light theme's.
void setInfoImage(kit::Button* button);

} // namespace BVSettingsList
