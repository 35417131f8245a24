#include "positions/list/BVPSCardList.h"

#include "base/navbar/BaseNavigationBar.h"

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
