#include "trade/kline/BVKLineIndicatorSwitchView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/collection/RightToLeftFlowLayout.h"
#include "chart/host/BVKLineIndicatorCell.h"
#include "chart/model/PixelCeil.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/palette/TradePalette.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QFontMetricsF>

namespace {

// Design lengths of the indicator names, in the strip under the chart and in the landscape column,
// scaled to the screen width where used.
struct IndicatorStripStyle {
    double columnCellWidth = 58;     // also the column's separator
    double columnCellHeight = 26;
    double stripFontSize = Design::captionFont;
    double stripCellPadding = 12;    // added to a name's width
};
constexpr IndicatorStripStyle kIndicatorStrip;

// Unscaled: the separators' thickness, the upright one's inset from the strip's top and bottom, the flat one's
// from the column's sides, the strip's inset at either end, and the column's next-to-nothing spacing.
constexpr double kIndicatorSeparatorThickness = 1;
constexpr double kIndicatorStripSeparatorInset = 6;
constexpr double kIndicatorColumnSeparatorInset = 8;
constexpr double kIndicatorStripEndInset = 6;
constexpr double kIndicatorColumnSpacing = 0.01;

bool indicatorShown(const QString& name) { return sys::UserDefaults::standard().boolValue(name + u'S'); }

// The separator after the price-chart names: upright in the strip, flat in the column.
class BVKLineIndicatorFootView : public kit::CollectionReusableView {
public:
    explicit BVKLineIndicatorFootView(const QString& identifier) : kit::CollectionReusableView(identifier) {
        setBackgroundColor(Qt::transparent);
        auto* line = new kit::View;
        kit::themeBackgroundColor(line, GlobalPicker::themeSwitchBarLine());
        addSubview(line);
        line->makeConstraints([](kit::ConstraintMaker& make) {
            make.width().equalTo(kIndicatorSeparatorThickness);
            make.top().equalToSuperview().offset(kIndicatorStripSeparatorInset);
            make.bottom().equalToSuperview().offset(-kIndicatorStripSeparatorInset);
            make.centerX().equalToSuperview();
        });
    }
};

class BVLandScreenIndicatorSwitchFooterView : public kit::CollectionReusableView {
public:
    explicit BVLandScreenIndicatorSwitchFooterView(const QString& identifier) : kit::CollectionReusableView(identifier) {
        setBackgroundColor(Qt::transparent);
        auto* line = new kit::View;
        kit::themeBackgroundColor(line, GlobalPicker::themeLandscapeSwitchFooterLine());
        addSubview(line);
        line->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(kIndicatorColumnSeparatorInset);
            make.trailing().equalToSuperview().offset(-kIndicatorColumnSeparatorInset);
            make.bottom().equalToSuperview();
            make.height().equalTo(1.0 / ChartScreen::scale());
        });
    }
};

} // namespace

class BVKLineIndicatorSwitchView::Source : public kit::CollectionViewDataSource, public kit::CollectionViewDelegateFlowLayout {
public:
    explicit Source(BVKLineIndicatorSwitchView* owner) : m_owner(owner) {}
    bool column() const { return m_owner->m_placement == Placement::landscapeColumn; }
    int numberOfSections(kit::CollectionView*) override { return int(m_owner->m_titles.size()); }
    int numberOfItems(kit::CollectionView*, int section) override { return int(m_owner->m_titles.value(section).size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVKLineIndicatorCell*>(
            view->dequeueReusableCell(column() ? QStringLiteral("LSIndicatorCell") : QStringLiteral("SegmentCell"), path));
        const QString name = m_owner->m_titles[path.section][path.row];
        cell->configure(name, indicatorShown(name));
        return cell;
    }
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView* view, const QString& kind,
                                                             kit::IndexPath path) override {
        if (kind == kit::CollectionView::elementKindSectionFooter)
            return view->dequeueReusableSupplementaryView(kind, QStringLiteral("footerView"), path);
        return new kit::CollectionReusableView;
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { m_owner->didSelect(path.section, path.row); }
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) override {
        if (column()) return QSizeF(scaledToWidth(kIndicatorStrip.columnCellWidth), scaledToWidth(kIndicatorStrip.columnCellHeight));
        const double w = QFontMetricsF(appFont(scaledToWidth(kIndicatorStrip.stripFontSize), kit::FontWeight::Medium))
                             .horizontalAdvance(m_owner->m_titles[path.section][path.row]);
        return QSizeF(w + scaledToWidth(kIndicatorStrip.stripCellPadding), pixelCeil(view->height()));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return column() ? kit::Insets{} : kit::Insets{0, kIndicatorStripEndInset, 0, kIndicatorStripEndInset};
    }
    std::optional<QSizeF> referenceSizeForFooter(kit::CollectionView* view, kit::CollectionViewLayout*, int section) override {
        if (column()) return section == 0 ? QSizeF(scaledToWidth(kIndicatorStrip.columnCellWidth), kIndicatorSeparatorThickness) : QSizeF(0, 0);
        return section == 1 ? QSizeF(0, 0) : QSizeF(kIndicatorSeparatorThickness, pixelCeil(view->height()));
    }

private:
    BVKLineIndicatorSwitchView* m_owner;
};

BVKLineIndicatorSwitchView::BVKLineIndicatorSwitchView(Placement placement, QWidget* parent)
    : kit::View(parent), m_placement(placement), m_source(std::make_unique<Source>(this)) {
    const bool column = placement == Placement::landscapeColumn;
    setBackgroundColor(Qt::transparent);
    // The strip under the chart reads from the right, right to left, as the period tabs above it do
    // (the landscape column is set left to right below and does not flip).
    auto layout = std::make_unique<RightToLeftFlowLayout>();
    layout->setScrollDirection(column ? kit::CollectionScrollDirection::Vertical : kit::CollectionScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(column ? kIndicatorColumnSpacing : 0);
    layout->setMinimumInteritemSpacing(column ? kIndicatorColumnSpacing : 0);
    m_collectionView = new kit::CollectionView(std::move(layout));
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    if (column) {
        // One centred column reads the same either way: nothing to mirror.
        m_collectionView->setSemanticDirection(kit::LayoutDirection::LeftToRight);
        // The column stands beside the chart; the safe area is the screen's to keep, not its own
        // (beside a notch its cells would otherwise move out of it).
        m_collectionView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
        m_collectionView->registerCell<BVKLineIndicatorCell>(QStringLiteral("LSIndicatorCell"));
        m_collectionView->registerSupplementaryView<BVLandScreenIndicatorSwitchFooterView>(kit::CollectionView::elementKindSectionFooter,
                                                                                           QStringLiteral("footerView"));
    } else {
        m_collectionView->registerCell<BVKLineIndicatorCell>(QStringLiteral("SegmentCell"));
        m_collectionView->registerSupplementaryView<BVKLineIndicatorFootView>(kit::CollectionView::elementKindSectionFooter,
                                                                              QStringLiteral("footerView"));
    }
    m_collectionView->setDataSource(m_source.get());
    m_collectionView->setCollectionDelegate(m_source.get());
    addSubview(m_collectionView);
    m_collectionView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::kLineIndicatorSettUpdate, [this](const sys::Notification&) { reloadTitles(m_hasVolume); },
        objectDisposeBag(this));
    if (column) return;

    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeHairline());
    addSubview(line);
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(1.0 / ChartScreen::scale());
    });
}

BVKLineIndicatorSwitchView::~BVKLineIndicatorSwitchView() {
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

QList<QStringList> BVKLineIndicatorSwitchView::indicatorTitles(bool hasVolume) {
    QStringList main, sub;
    const QList<QStringList> groups = BVUserDefaults::indicatorOrder();
    const auto& store = sys::UserDefaults::standard();
    for (qsizetype g = 0; g < groups.size(); ++g) {
        for (const QString& name : groups[g]) {
            if (!store.boolValue(name)) continue;
            if (g == 0) main << name;
            else if (name != QLatin1String("VOL") || hasVolume) sub << name;
        }
    }
    return {main, sub};
}

// The names are as high as the strip: a new size measures them again.
void BVKLineIndicatorSwitchView::layoutSubviews() {
    if (size() == m_laidOutSize) return;
    m_laidOutSize = size();
    m_collectionView->reloadData();
}

void BVKLineIndicatorSwitchView::reloadTitles(bool hasVolume) {
    m_hasVolume = hasVolume;
    m_titles = indicatorTitles(hasVolume);
    m_collectionView->reloadData();
}

void BVKLineIndicatorSwitchView::didSelect(int section, int item) {
    if (section >= m_titles.size() || item >= m_titles[section].size()) return;
    const QString name = m_titles[section][item];
    auto& store = sys::UserDefaults::standard();
    store.set(!store.boolValue(name + u'S'), name + u'S');
    m_collectionView->reloadData();
    if (onToggle) onToggle(name, section == 1);
    if (m_placement == Placement::landscapeColumn)
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineIndicatorSettUpdate);
}

#include "moc_BVKLineIndicatorSwitchView.cpp"
