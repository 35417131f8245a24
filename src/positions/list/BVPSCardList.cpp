/*
 * Builds the collection view of a card list and the screen that shows it edge to edge.
 * BVPSCardList makes the collection on first request and serves as its data source, delegate and
 * empty-state source, while the screen adds it, binds its view model and resizes it on each layout
 * pass.
 */
#include "positions/list/BVPSCardList.h"

#include "base/display/DesignValues.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the card lists, scaled to the screen width where used.
struct PSCardListStyle {
    double topInset = 6;
    double sideInset = Design::sideInset; // the cards from the list's sides, and under the last card
};
constexpr PSCardListStyle kPSCardList{};

} // namespace

kit::CollectionView* BVPSCardList::collectionView(double bottomInset, std::function<int()> count) {
    // Later calls ignore both arguments, so the first caller's inset and counter stay in force
    // while the collection lives.
    if (collection) return collection;
    collection = new kit::CollectionView(std::make_unique<RightToLeftFlowLayout>());
    kit::themeBackgroundColor(collection, GlobalPicker::themeBackgroundPage());
    collection->setAlwaysBounceVertical(true);
    collection->setDataSource(this);
    collection->setCollectionDelegate(this);
    collection->setContentInset({0, 0, bottomInset, 0});
    kit::EmptyState* empty = kit::EmptyState::of(collection);
    empty->setSource(this);
    empty->setItemCount(std::move(count));
    return collection;
}

double BVPSCardList::cardWidth() { return screenWidth() - scaledToWidth(2 * kPSCardList.sideInset); }

std::optional<kit::Insets> BVPSCardList::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kPSCardList.sideInset);
    return kit::Insets{scaledToWidth(kPSCardList.topInset), side, side, side};
}

void BVPSCardListScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    view()->addSubview(collectionView());
    // Bound last, so values delivered during binding find the list already in the view.
    bindViewModel();
}

void BVPSCardListScreen::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    collectionView()->setFrame(view()->bounds());
}

#include "moc_BVPSCardList.cpp"
