#include "account/support/help/BVSupportListBinding.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/model/BVBaseViewModel.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVBaseViewController.h"
#include "base/screen/LoadingBinding.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/theme/Theme.h"
#include "kit/refresh/RefreshHeader.h"
#include "rx/Rx.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace BVSupportListBinding {

void bind(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel, kit::RefreshHeader* header) {
    rx::DisposeBag& bag = objectDisposeBag(screen);
    QPointer<kit::RefreshHeader> pull(header);
    // A failure ends the pull before the error view shows.
    bag.insert(viewModel.error.asDriver().drive([pull](const rx::Error&) {
        if (pull) pull->endRefreshing();
    }));
    // The error view covers the list, which was laid over it when the view loaded.
    LoadingBinding coverAndErrors;
    coverAndErrors.overlay = false;
    bindLoadingViews(screen, viewModel, coverAndErrors);
    if (!header) return;
    const auto begin = viewModel.baseRefreshInputs.beginHeaderRefresh;
    header->setRefreshingCallback([begin] { begin.onNext(rx::Unit{}); });
    bag.insert(viewModel.baserefreshOutputs.endHeaderRefreshRespond.drive([pull](const rx::Unit&) {
        if (pull) pull->endRefreshing();
    }));
}

kit::CollectionView* makeList(kit::View* parent, kit::CollectionViewDataSource* source, kit::CollectionViewDelegate* delegate, BVRefreshHeader** header) {
    auto* list = new kit::CollectionView(std::make_unique<RightToLeftFlowLayout>());
    kit::themeBackgroundColor(list, GlobalPicker::themeBackgroundPage());
    list->setAlwaysBounceVertical(true);
    list->setDataSource(source);
    list->setCollectionDelegate(delegate);
    parent->addSubview(list);
    *header = new BVRefreshHeader;
    (*header)->attach(list);
    return list;
}

void placeBelowBar(kit::View* screenView, kit::CollectionView* list) {
    const QRectF bounds = screenView->bounds();
    const double top = navigationBarTotalHeight();
    const QRectF frame(0, top, bounds.width(), std::max(0.0, bounds.height() - top));
    if (list->frame() == frame) return;
    list->setFrame(frame);
    list->collectionViewLayout()->invalidateLayout();
}

} // namespace BVSupportListBinding
