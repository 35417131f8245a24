#include "positions/list/BVPSCardList.h"

#include "base/display/DesignValues.h"
#include "base/navbar/BaseNavigationBar.h"

namespace {

// Design lengths of the card lists, scaled to the screen width where used.
struct PSCardListStyle {
    double topInset = 6;
    double sideInset = Design::sideInset; // the cards from the list's sides, and under the last card
};
constexpr PSCardListStyle kPSCardList{};

} // namespace

double BVPSCardList::cardWidth() { return screenWidth() - scaledToWidth(2 * kPSCardList.sideInset); }

std::optional<kit::Insets> BVPSCardList::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kPSCardList.sideInset);
    return kit::Insets{scaledToWidth(kPSCardList.topInset), side, side, side};
}

void BVPSCardListScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    view()->addSubview(collectionView());
    bindViewModel();
}

void BVPSCardListScreen::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    collectionView()->setFrame(view()->bounds());
}

#include "moc_BVPSCardList.cpp"
