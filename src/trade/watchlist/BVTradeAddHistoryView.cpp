#include "trade/watchlist/BVTradeAddHistoryView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "trade/palette/TradePalette.h"
#include "trade/watchlist/BVSearchHistory.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QFontMetricsF>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the recent searches header and its chips, scaled to the screen width where used.
struct SearchHistoryStyle {
    double inset = 16;               // the title, the delete button and the hairline from the edges
    double titleTop = 12;
    double deleteSize = 16;
    double deleteHitInset = 6;       // the delete button's touch area beyond its frame
    double chipsTop = 10;            // the chips under the title
    double chipsHeight = 100;
    double chipSpacing = 8;          // between chips and between their lines
    double chipsTrailing = 2;
    double chipPadding = 12;         // added to a chip's text width
    double chipHeight = 24;
    double headerExtra = 46;         // the header's height beyond its chips
    // Fonts
    double titleFont = 13;
    double chipFont = 10;
};
constexpr SearchHistoryStyle kSearchHistory{};

// Unscaled: a chip's corners and the hairline's thickness.
constexpr double kSearchHistoryChipRadius = 6;
constexpr double kSearchHistoryHairline = 0.5;

} // namespace

// One recent search: its text on a rounded chip.
class BVTradeSearchHistoryCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVTradeSearchHistoryCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
};

BVTradeSearchHistoryCell::BVTradeSearchHistoryCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent), m_titleLabel(new kit::Label) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundTile());
    setCornerRadius(kSearchHistoryChipRadius);
    setClipsToBounds(true);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setFont(appFont(scaledToWidth(kSearchHistory.chipFont)));
    contentView()->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) { make.center().equalToSuperview(); });
}

void BVTradeSearchHistoryCell::layoutSubviews() {
    m_titleLabel->setFont(appFont(scaledToWidth(kSearchHistory.chipFont)));
    kit::CollectionViewCell::layoutSubviews();
}

BVTradeAddHistoryView::BVTradeAddHistoryView(QWidget* parent)
    : kit::View(parent), m_titleOneLabel(new kit::Label), m_deleteButton(new kit::Button), m_lineView(new kit::View) {
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_titleOneLabel->setText(sys::localized(QStringLiteral("搜索记录")));
    kit::themeTextColor(m_titleOneLabel, GlobalPicker::themeTextPrimary());
    addSubview(m_titleOneLabel);

    m_deleteButton->setBackgroundImage(kit::Image::named(QStringLiteral("ps_delete")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_deleteButton, QStringLiteral("tint"),
                     [button = m_deleteButton](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    setHitAreaInsets(m_deleteButton, kit::Insets::all(scaledToWidth(kSearchHistory.deleteHitInset)));
    addSubview(m_deleteButton);

    auto layout = std::make_unique<BVLimitedOfferFlowLayout>();
    layout->delegate = this;
    layout->setMinimumLineSpacing(scaledToWidth(kSearchHistory.chipSpacing));
    layout->setMinimumInteritemSpacing(scaledToWidth(kSearchHistory.chipSpacing));
    layout->setSectionInset({0, scaledToWidth(kSearchHistory.inset), 0, scaledToWidth(kSearchHistory.chipsTrailing)});
    m_collectionView = new kit::CollectionView(std::move(layout));
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_collectionView->registerCell<BVTradeSearchHistoryCell>(QStringLiteral("HistoryCell"));
    m_collectionView->setDataSource(this);
    m_collectionView->setCollectionDelegate(this);
    addSubview(m_collectionView);

    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeHairline());
    addSubview(m_lineView);

    rx::DisposeBag& bag = objectDisposeBag(this);
    m_deleteButton->tap().subscribe([this](const rx::Unit&) { deleteButtonAction(); }).disposed(bag);
    QPointer<BVTradeAddHistoryView> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::historySearchUpdate, [weak](const sys::Notification&) {
        if (weak) weak->setHistoryList(BVSearchHistory::stored());
    }, bag);
    setHistoryList(BVSearchHistory::stored());
}

BVTradeAddHistoryView::~BVTradeAddHistoryView() {
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

void BVTradeAddHistoryView::setHistoryList(const QStringList& texts) {
    m_historyList = texts;
    m_collectionView->reloadData();
}

void BVTradeAddHistoryView::deleteButtonAction() {
    BVSearchHistory::clear();
    m_reportedHeight = -1;
    if (deleteBlock) deleteBlock();
}

void BVTradeAddHistoryView::tapChip(int index) {
    if (index < 0 || index >= m_historyList.size()) return;
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::historySearchClick,
              BVHistorySearchPick{m_historyList.at(index)});
}

int BVTradeAddHistoryView::numberOfItems(kit::CollectionView*, int) { return int(m_historyList.size()); }

kit::CollectionViewCell* BVTradeAddHistoryView::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    auto* cell = static_cast<BVTradeSearchHistoryCell*>(view->dequeueReusableCell(QStringLiteral("HistoryCell"), path));
    if (path.item() < m_historyList.size()) cell->titleLabel()->setText(m_historyList.at(path.item()));
    return cell;
}

void BVTradeAddHistoryView::didSelectItem(kit::CollectionView* view, kit::IndexPath path) {
    view->deselectItem(path, false);
    tapChip(path.item());
}

// The header follows the chips while there are stored searches; a cleared list keeps it closed.
void BVTradeAddHistoryView::scrollViewDidChangeContentSize(kit::ScrollView*) { reportHeight(); }

// Each new height once, and only while searches are stored.
void BVTradeAddHistoryView::reportHeight() {
    if (BVSearchHistory::stored().isEmpty() || !updateHeight) return;
    const double height = m_collectionView->contentSize().height() + scaledToWidth(kSearchHistory.headerExtra);
    if (height == m_reportedHeight) return;
    m_reportedHeight = height;
    updateHeight(height);
}

QSizeF BVTradeAddHistoryView::sizeForLimitedOfferItem(kit::IndexPath path) {
    if (path.item() >= m_historyList.size()) return {0, 0};
    const double width = QFontMetricsF(appFont(scaledToWidth(kSearchHistory.chipFont))).horizontalAdvance(m_historyList.at(path.item()));
    return {std::ceil(width) + scaledToWidth(kSearchHistory.chipPadding), scaledToWidth(kSearchHistory.chipHeight)};
}

void BVTradeAddHistoryView::layoutSubviews() {
    const QRectF b = bounds();
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    m_titleOneLabel->setFont(appFont(scaledToWidth(kSearchHistory.titleFont), kit::FontWeight::Semibold));
    const QSizeF title = m_titleOneLabel->intrinsicContentSize();
    place(m_titleOneLabel, scaledToWidth(kSearchHistory.inset), scaledToWidth(kSearchHistory.titleTop), title.width(), title.height());
    const double button = scaledToWidth(kSearchHistory.deleteSize);
    place.trailing(m_deleteButton, scaledToWidth(kSearchHistory.inset), scaledToWidth(kSearchHistory.titleTop) + (title.height() - button) / 2, button, button);
    m_collectionView->setFrame({0, scaledToWidth(kSearchHistory.titleTop) + title.height() + scaledToWidth(kSearchHistory.chipsTop), b.width(), scaledToWidth(kSearchHistory.chipsHeight)});
    m_collectionView->collectionViewLayout()->invalidateLayout();
    m_collectionView->layoutSubviews();
    m_lineView->setFrame({scaledToWidth(kSearchHistory.inset), b.height() - kSearchHistoryHairline, std::max(0.0, b.width() - scaledToWidth(2 * kSearchHistory.inset)),
                         kSearchHistoryHairline});
    reportHeight();
}

#include "moc_BVTradeAddHistoryView.cpp"
#include "BVTradeAddHistoryView.moc"
