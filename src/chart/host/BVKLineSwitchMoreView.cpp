/*
 * Shows a small grid of extra periods and remembers the tapped one in the settings store. The
 * nested Source feeds the collection view from the owner's titles and passes taps to didSelect,
 * which stores the index, tells the delegate and reloads the cells. The highlight is not kept in a
 * member: selectedIndex reads it from the store each time a cell is configured, so a reload is
 * enough to bring a grid up to date.
 */
#include "chart/host/BVKLineSwitchMoreView.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVKLineIndicatorCell.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "chart/keys/BVChartNotificationNames.h"

namespace {

// Design lengths of the more-periods grid, scaled to the screen width where used.
struct MorePeriodsStyle {
    double itemWidth = 58;
    double itemHeight = 32;
};
constexpr MorePeriodsStyle kMorePeriods{};

// Unscaled: next to no gap, so that the cells touch.
constexpr double kMorePeriodsSpacing = 0.01;

} // namespace

// Holds a plain pointer to its owner, which is sound because the owner holds the source in a
// unique_ptr and detaches it in its destructor.
class BVKLineSwitchMoreView::Source : public kit::CollectionViewDataSource, public kit::CollectionViewDelegateFlowLayout {
public:
    explicit Source(BVKLineSwitchMoreView* owner) : m_owner(owner) {}
    int numberOfItems(kit::CollectionView*, int) override { return int(m_owner->m_titles.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // The cast relies on the constructor registering BVKLineIndicatorCell under this same
        // identifier; change both together.
        auto* cell = static_cast<BVKLineIndicatorCell*>(view->dequeueReusableCell(QStringLiteral("LSIndicatorCell"), path));
        // When no entry is selected the empty optional equals no row, so no cell is highlighted.
        cell->configure(m_owner->m_titles[path.row], m_owner->selectedIndex() == path.row);
        return cell;
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { m_owner->didSelect(path.row); }

private:
    BVKLineSwitchMoreView* m_owner;
};

BVKLineSwitchMoreView::BVKLineSwitchMoreView(QWidget* parent)
    : kit::View(parent), m_periods{QStringLiteral("1m"), QStringLiteral("4h"), QStringLiteral("1w"), QStringLiteral("1y")},
      m_source(std::make_unique<Source>(this)) {
    // Titles and periods are matched by position, so both lists need the same length and order.
    for (const char* title : {"1分", "4时", "周", "月"}) m_titles << sys::localized(QString::fromUtf8(title));
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    auto layout = std::make_unique<RightToLeftFlowLayout>();
    layout->setItemSize(QSizeF(scaledToWidth(kMorePeriods.itemWidth), scaledToWidth(kMorePeriods.itemHeight)));
    layout->setMinimumInteritemSpacing(kMorePeriodsSpacing);
    layout->setMinimumLineSpacing(kMorePeriodsSpacing);
    m_collectionView = new kit::CollectionView(std::move(layout));
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->registerCell<BVKLineIndicatorCell>(QStringLiteral("LSIndicatorCell"));
    m_collectionView->setDataSource(m_source.get());
    m_collectionView->setCollectionDelegate(m_source.get());
    addSubview(m_collectionView);
    m_collectionView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The handler captures this, so the observation is tied to the view's own dispose bag.
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::landscapeKLineTimePeriod, [this](const sys::Notification&) { m_collectionView->reloadData(); },
        objectDisposeBag(this));
}

// Members are destroyed before the base class, so m_source would go while the collection view
// could still hold pointers to it. Clearing both first prevents calls into a destroyed source.
BVKLineSwitchMoreView::~BVKLineSwitchMoreView() {
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

void BVKLineSwitchMoreView::setDelegate(BVKLineSwitchMoreViewDelegate* delegate, QObject* lifetime) {
    m_delegate = delegate;
    m_delegateLife = lifetime;
}

// With four titles, a stored 3 gives the last entry, and 4 or -1 gives none.
std::optional<int> BVKLineSwitchMoreView::selectedIndex() const {
    const qint64 index = BVUserDefaults::integer(BVUserDefaultsKey::kLineShowIndex);
    if (index < 0 || index >= m_titles.size()) return std::nullopt;
    return int(index);
}

void BVKLineSwitchMoreView::didSelect(int index) {
    if (index < 0 || index >= m_titles.size()) return;
    // Stored before the delegate is called, so a delegate that asks for selectedIndex gets the new
    // entry. Tapping the entry already chosen runs through the same steps again.
    BVUserDefaults::set(index, BVUserDefaultsKey::kLineShowIndex);
    // The plain delegate pointer does not clear itself; the QPointer beside it turns null when the
    // lifetime object is destroyed, so both are checked.
    if (m_delegate && m_delegateLife) m_delegate->didSelectMorePeriod(m_titles[index], m_periods[index]);
    m_collectionView->reloadData();
}

#include "moc_BVKLineSwitchMoreView.cpp"
