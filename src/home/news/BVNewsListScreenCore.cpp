#include "home/news/BVNewsListScreenCore.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/progress/BVLoading.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewLayout.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/IndexPath.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QPointer>

BVNewsListScreenCore::BVNewsListScreenCore(QObject* parent) : BVBaseCollectionControllerCore(parent) {}

BVNewsListScreenCore::~BVNewsListScreenCore() = default;

void BVNewsListScreenCore::installList(kit::CollectionViewDataSource* source, kit::CollectionViewDelegate* delegate) {
    kit::CollectionView* list = collectionView();
    list->setDataSource(source);
    list->setCollectionDelegate(delegate);
    // The list keeps the tab bar's room in its own bottom inset. The safe area adds nothing: on the
    // home page it follows where the page has scrolled the list, so that its failure state took a
    // room cut short by the part of the list still below the screen.
    list->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    view()->addSubview(list);
}

void BVNewsListScreenCore::dropListSources() {
    if (!isViewLoaded()) return;
    collectionView()->setCollectionDelegate(nullptr);
    collectionView()->setDataSource(nullptr);
}

kit::ContextMenuConfiguration BVNewsListScreenCore::previewMenu(kit::IndexPath path, std::function<kit::ViewController*()> preview) {
    kit::ContextMenuConfiguration menu;
    menu.identifier = QVariant::fromValue(path);
    menu.previewController = std::move(preview);
    return menu;
}

int BVNewsListScreenCore::committedItem(const kit::ContextMenuConfiguration& menu) {
    return menu.identifier.canConvert<kit::IndexPath>() ? menu.identifier.value<kit::IndexPath>().item() : -1;
}

void BVNewsListScreenCore::viewDidLoad() {
    BVBaseCollectionControllerCore::viewDidLoad();
    // The list lives inside the home page, under its titles: it has no bar (and no back button) of its own.
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    QPointer<kit::View> host(view());
    objectDisposeBag(this).insert(refreshViewModel().hudLoading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
}

void BVNewsListScreenCore::viewDidLayoutSubviews() {
    BVBaseCollectionControllerCore::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    collectionView()->setFrame(b);
    // A new width (a turned screen) sizes the items anew.
    if (b.width() != m_laidOutWidth) {
        m_laidOutWidth = b.width();
        collectionView()->collectionViewLayout()->invalidateLayout();
    }
    keepClearOfTabBar();
}

#include "moc_BVNewsListScreenCore.cpp"
