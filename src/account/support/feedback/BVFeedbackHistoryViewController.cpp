#include "account/support/feedback/BVFeedbackHistoryViewController.h"

#include "account/support/feedback/BVFeedbackHistoryViewModel.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewLayout.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

#include <QHash>
#include <QPointer>

namespace {

// Design lengths of the feedback history list and its cards, scaled where they are used.
struct FeedbackHistoryStyle {
    double listInsetTop = 12;    // above the first card and below the last (over the safe area)
    double listInsetSide = 14;
    double cardSpacing = 14;
    double cardInsets = 28;      // the card's width is the screen's less this
    double textFont = Design::captionFont;
    double textInsets = 60;      // the texts' width is the screen's less this
    double closedFrame = 64;     // a closed card without its text
    double openFrame = 94;       // an open card without its two texts
    double picturesHeight = 106; // the pictures' strip of an open card
};
constexpr FeedbackHistoryStyle kFeedbackHistory{};

const QString kHistoryCellId = QStringLiteral("historyCell");
const QString kInImageCellId = QStringLiteral("InImageCell");
} // namespace

struct BVFeedbackHistoryViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVFeedbackHistoryViewController* screen = nullptr;
    QList<BVFeedbackHistoryModel> list;
    rx::PublishSubject<int> tiggerIndex;
    rx::PublishSubject<rx::Unit> getData;
    bool isTogglingState = false;

    int numberOfItems(kit::CollectionView*, int) override { return int(list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        const BVFeedbackHistoryModel& model = list.at(path.item());
        auto* cell = static_cast<BVFeedbackHistoryCell*>(view->dequeueReusableCell(model.images.isEmpty() ? kHistoryCellId : kInImageCellId, path));
        cell->configure(model);
        cell->tag = path.item();
        cell->delegate = screen;
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override {
        if (path.item() >= list.size()) return QSizeF();
        return BVFeedbackHistoryViewController::itemSize(list.at(path.item()));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        const auto& st = kFeedbackHistory;
        return kit::Insets{scaledToWidth(st.listInsetTop), scaledToWidth(st.listInsetSide), bottomSafeAreaInset() + scaledToWidth(st.listInsetTop),
                           scaledToWidth(st.listInsetSide)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return scaledToWidth(kFeedbackHistory.cardSpacing);
    }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
};

BVFeedbackHistoryViewController::BVFeedbackHistoryViewController(QObject* parent)
    : BVBaseCollectionController<BVFeedbackHistoryViewModel>(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

BVFeedbackHistoryViewController::~BVFeedbackHistoryViewController() {
    collectionView()->setDataSource(nullptr);
    collectionView()->setCollectionDelegate(nullptr);
}

const QList<BVFeedbackHistoryModel>& BVFeedbackHistoryViewController::list() const { return d->list; }

bool BVFeedbackHistoryViewController::isTogglingState() const { return d->isTogglingState; }

namespace {

// Wrapped heights of the cards' texts by text and width: every layout pass asks for each card
// again, and measuring a text is what a pass costs.
double measuredTextHeight(const QString& text, const QFont& font, double width) {
    using Key = std::pair<QString, QString>;
    static QHash<Key, double> heights;
    const Key key{text, font.key() + QLatin1Char('/') + QString::number(width, 'f', 2)};
    if (const auto it = heights.constFind(key); it != heights.constEnd()) return *it;
    if (heights.size() > 4000) heights.clear();
    return heights.insert(key, wrappedTextHeight(text, font, width)).value();
}

} // namespace

QSizeF BVFeedbackHistoryViewController::itemSize(const BVFeedbackHistoryModel& model) {
    const auto& st = kFeedbackHistory;
    const QFont font = appFont(scaledToWidth(st.textFont), kit::FontWeight::Medium);
    const double width = screenWidth() - scaledToWidth(st.textInsets);
    const double content = measuredTextHeight(model.content, font, width);
    double height = content + scaledToWidth(st.closedFrame);
    if (model.isOn) {
        // Measured on the reply even while the card shows the pending text.
        height = content + measuredTextHeight(model.reply, font, width) + scaledToWidth(st.openFrame);
        if (!model.images.isEmpty()) height += scaledToWidth(st.picturesHeight);
    }
    return QSizeF(screenWidth() - scaledToWidth(st.cardInsets), height);
}

void BVFeedbackHistoryViewController::didTapToggle(int index) {
    d->isTogglingState = true;
    d->tiggerIndex.onNext(index);
}

void BVFeedbackHistoryViewController::applyList(const QList<BVFeedbackHistoryModel>& list) {
    if (d->isTogglingState && list.size() == d->list.size()) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].isOn == d->list[i].isOn) continue;
            d->list = list;
            if (auto* cell = static_cast<BVFeedbackHistoryCell*>(collectionView()->cellForItem(kit::IndexPath(0, int(i))))) cell->configure(list[i]);
            collectionView()->collectionViewLayout()->invalidateLayout();
            d->isTogglingState = false;
            return;
        }
        d->isTogglingState = false;
    }
    d->list = list;
    collectionView()->reloadData();
}

void BVFeedbackHistoryViewController::setupUI() {
    kit::CollectionView* list = collectionView();
    list->registerCell<BVFeedbackHistoryCell>(kHistoryCellId);
    list->registerCell<BVFeedbackHistoryInImageCell>(kInImageCellId);
    list->setDataSource(d.get());
    list->setCollectionDelegate(d.get());
    view()->addSubview(list);
}

void BVFeedbackHistoryViewController::viewDidLoad() {
    BVBaseCollectionController<BVFeedbackHistoryViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("历史建议")));
    BVFeedbackHistoryViewModel& vm = viewModel();
    const auto output = vm.transform({reloadTrigger.asObservable(), d->getData.asObservable(), d->tiggerIndex.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVFeedbackHistoryViewController> self(this);
    bag.insert(output.list.subscribe([self](const QList<BVFeedbackHistoryModel>& list) {
        if (self) self->applyList(list);
    }));
    bag.insert(vm.hudLoading.asObservable().subscribe([self](bool loading) {
        if (self) BVLoading::loadingBinder(self->view(), loading);
    }));
    d->getData.onNext(rx::Unit{});
}

void BVFeedbackHistoryViewController::viewDidLayoutSubviews() {
    BVBaseCollectionController<BVFeedbackHistoryViewModel>::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    const double top = navigationBarTotalHeight();
    const QRectF frame(0, top, bounds.width(), std::max(0.0, bounds.height() - top));
    if (collectionView()->frame() != frame) {
        collectionView()->setFrame(frame);
        collectionView()->collectionViewLayout()->invalidateLayout();
    }
}

#include "moc_BVFeedbackHistoryViewController.cpp"
