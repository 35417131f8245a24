/*
 * Shows the categories as a list of cards whose state is decided by the view model. Private serves
 * the collection view from its own copy of the list, and a tap only sends the tapped category into
 * a subject. The view model answers with a whole new list, which replaces the copy and reloads the
 * view, so that open state, contents and heights change together.
 */
#include "account/support/help/BVFAQViewController.h"

#include "account/support/help/BVFAQCell.h"
#include "account/support/help/BVFAQViewModel.h"
#include "account/support/help/BVSupportListBinding.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

namespace {

// Design lengths of the help-centre list, scaled where they are used.
struct FAQListStyle {
    // Twice listInsetSide (2 × 14), so that a card just fills the width between the side insets;
    // change the two together.
    double cardInsets = 28;    // a card's width is the list's less this
    double cardSpacing = 14;
    double listInsetTop = 12;  // above the first card and below the last
    double listInsetSide = 14;
};
constexpr FAQListStyle kFAQList{};

const QString kFAQCellId = QStringLiteral("cell");

} // namespace

struct BVFAQViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    QList<BVFAQModel> list;
    rx::PublishSubject<BVFAQModel> selected;

    int numberOfItems(kit::CollectionView*, int) override { return int(list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // The cast relies on BVFAQCell being the class registered under this id in viewDidLoad.
        auto* cell = static_cast<BVFAQCell*>(view->dequeueReusableCell(kFAQCellId, path));
        if (path.item() < list.size()) cell->configure(list.at(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) override {
        // An index past the end of the current list gets an empty size instead of an out-of-range
        // read.
        if (path.item() >= list.size()) return QSizeF();
        return QSizeF(view->bounds().width() - scaledToWidth(kFAQList.cardInsets), BVFAQViewController::itemHeight(list.at(path.item())));
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kFAQList.cardSpacing); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        const auto& st = kFAQList;
        return kit::Insets{scaledToWidth(st.listInsetTop), scaledToWidth(st.listInsetSide), scaledToWidth(st.listInsetTop), scaledToWidth(st.listInsetSide)};
    }
    // Nothing is toggled here: the subject carries the category as listed, and the view model
    // finds its match by name.
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override {
        if (path.item() < list.size()) selected.onNext(list.at(path.item()));
    }
};

BVFAQViewController::BVFAQViewController(QObject* parent) : BVBaseViewController<BVFAQViewModel>(parent), d(std::make_unique<Private>()) {}

// The list was set up with a raw pointer to d, which is destroyed before the base class; detaching
// it here keeps the list from calling into a dead object. The pointer is null if the view was
// never loaded.
BVFAQViewController::~BVFAQViewController() {
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setCollectionDelegate(nullptr);
    }
}

const QList<BVFAQModel>& BVFAQViewController::list() const { return d->list; }

double BVFAQViewController::itemHeight(const BVFAQModel& model) {
    if (!model.isSelect) return scaledToWidth(BVFAQCell::headerHeight);
    // An open card with 4 questions is 48 + 38 × 4 + 5 = 205 design points high, scaled once as a
    // sum; without questions it is 53.
    return scaledToWidth(BVFAQCell::headerHeight + BVFAQCell::rowHeight * double(model.article.size()) + 5);
}

void BVFAQViewController::viewDidLoad() {
    BVBaseViewController<BVFAQViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("交易指南")));
    m_collectionView = BVSupportListBinding::makeList(view(), d.get(), &m_header);
    m_collectionView->registerCell<BVFAQCell>(kFAQCellId);

    BVFAQViewModel& vm = viewModel();
    // Before the first load starts, so that its failure shows too.
    BVSupportListBinding::bind(this, vm, m_header);
    const auto output = vm.transform({d->selected.asObservable()});
    QPointer<BVFAQViewController> self(this);
    // The output replays its latest list on subscription, so the collection view and its cell
    // class must be in place by now.
    objectDisposeBag(this).insert(output.list.subscribe([self](const QList<BVFAQModel>& list) {
        if (!self) return;
        // The copy is replaced before the reload, because the data source methods read from it.
        self->d->list = list;
        self->m_collectionView->reloadData();
    }));
}

void BVFAQViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVFAQViewModel>::viewDidLayoutSubviews();
    BVSupportListBinding::placeBelowBar(view(), m_collectionView);
}

#include "moc_BVFAQViewController.cpp"
