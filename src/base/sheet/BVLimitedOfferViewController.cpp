#include "base/sheet/BVLimitedOfferViewController.h"

#include "base/display/DesignValues.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// Design lengths of the limited-offer sheet and its product cells, scaled to the screen width where used.
struct LimitedOfferStyle {
    // A product cell
    double cellFontSize = Design::bodyFont;
    double cellPadding = 12;         // added to a name's text width
    double cellHeight = 30;
    // The sheet
    double longFormHeight = 390;
    double tabletLongFormHeight = 290;
    double titleFontSize = Design::subtitleFont;
    double titleTop = 20;
    double listTop = 56;
    double listBottomGap = 20;       // above the dismiss button
    double cellSpacing = 8;          // between rows and between cells in a row
    double listLeadingInset = 16;
    double listTrailingInset = 2;
    double buttonFontSize = Design::bodyFont;
    double buttonHeight = Design::buttonHeight;
    double buttonBottom = 8;         // above the safe area
};
constexpr LimitedOfferStyle kLimitedOffer{};

// Unscaled: a product cell's and the dismiss button's corner radius, and the room the button adds to its title.
constexpr double kOfferCellCornerRadius = 6;
constexpr double kOfferDismissCornerRadius = 12;
constexpr double kOfferDismissExtraWidth = 120;
} // namespace

BVLimitedOfferCell::BVLimitedOfferCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeActivityCard());
    setCornerRadius(kOfferCellCornerRadius);
    setClipsToBounds(true);
    m_titleLabel = new kit::Label;
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextLimitedOfferTitle());
    contentView()->addSubview(m_titleLabel);
}

void BVLimitedOfferCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    m_titleLabel->setFont(appFont(scaledToWidth(kLimitedOffer.cellFontSize)));
    m_titleLabel->setFrame(contentView()->bounds());
}

BVLimitedOfferViewController::BVLimitedOfferViewController(QObject* parent) : kit::ViewController(parent) {}

kit::CollectionView* BVLimitedOfferViewController::collectionView() const { return m_collectionView; }

BVLimitedOfferViewController::~BVLimitedOfferViewController() {
    if (m_collectionView) {
        m_collectionView->setCollectionDelegate(nullptr);
        m_collectionView->setDataSource(nullptr);
    }
}

void BVLimitedOfferViewController::setDelegate(QObject* owner, BVLimitedOfferDelegate* delegate) {
    m_owner = owner;
    m_delegate = delegate;
}

void BVLimitedOfferViewController::present(kit::ViewController* from, const QStringList& products, QObject* owner,
                                           BVLimitedOfferDelegate* delegate) {
    if (!from) return;
    auto* sheet = new BVLimitedOfferViewController;
    sheet->setDelegate(owner, delegate);
    sheet->products = products;
    presentPanModal(from, sheet);
}

BVPanModalFormHeight BVLimitedOfferViewController::longForm() const {
    return BVPanModalFormHeight::content(scaledToWidth(isIPad() ? kLimitedOffer.tabletLongFormHeight : kLimitedOffer.longFormHeight));
}

int BVLimitedOfferViewController::numberOfItems(kit::CollectionView*, int) { return int(m_names.size()); }

kit::CollectionViewCell* BVLimitedOfferViewController::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    auto* cell = static_cast<BVLimitedOfferCell*>(view->dequeueReusableCell(QStringLiteral("OfferCell"), path));
    if (path.item() < m_names.size()) cell->titleLabel()->setText(m_names.at(path.item()));
    return cell;
}

QSizeF BVLimitedOfferViewController::sizeForLimitedOfferItem(kit::IndexPath path) {
    if (path.item() >= m_names.size()) return {0, 0};
    const QFontMetricsF metrics(appFont(scaledToWidth(kLimitedOffer.cellFontSize)));
    return {std::ceil(metrics.horizontalAdvance(m_names.at(path.item()))) + scaledToWidth(kLimitedOffer.cellPadding), scaledToWidth(kLimitedOffer.cellHeight)};
}

void BVLimitedOfferViewController::didSelectItem(kit::CollectionView*, kit::IndexPath path) {
    const int index = path.item();
    QPointer<BVLimitedOfferViewController> weak(this);
    dismiss(true, [weak, index] {
        if (weak && weak->m_owner && weak->m_delegate) weak->m_delegate->didSelectLimitedOffer(index);
    });
}

void BVLimitedOfferViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeActivityCard());
    m_names = products.value_or(QStringList());
    m_dismissButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dismissButton->setBackgroundColor(Qt::transparent);
    m_dismissButton->setCornerRadius(kOfferDismissCornerRadius);
    m_dismissButton->setBorderWidth(1);
    m_dismissButton->setBorderColor(GlobalPicker::themeBlueColor());
    m_dismissButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("商品名称")));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    auto layout = std::make_unique<BVLimitedOfferFlowLayout>();
    layout->delegate = this;
    m_layout = layout.get();
    m_collectionView = new kit::CollectionView(std::move(layout));
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->registerCell<BVLimitedOfferCell>(QStringLiteral("OfferCell"));
    m_collectionView->setDataSource(this);
    m_collectionView->setCollectionDelegate(this);
    view()->addSubview(m_dismissButton);
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_collectionView);
    QPointer<BVLimitedOfferViewController> weak(this);
    m_dismissButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->dismiss(true);
    });
}

void BVLimitedOfferViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    m_dismissButton->titleLabel()->setFont(appFont(scaledToWidth(kLimitedOffer.buttonFontSize), kit::FontWeight::Medium));
    m_titleLabel->setFont(appFont(scaledToWidth(kLimitedOffer.titleFontSize), kit::FontWeight::Medium));
    const double buttonWidth = std::ceil(m_dismissButton->titleLabel()->intrinsicContentSize().width()) + kOfferDismissExtraWidth;
    const double buttonHeight = scaledToWidth(kLimitedOffer.buttonHeight);
    const double buttonTop = b.height() - scaledToWidth(kLimitedOffer.buttonBottom) - bottomSafeAreaInset() - buttonHeight;
    m_dismissButton->setFrame({(b.width() - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight});
    const double titleHeight = std::ceil(m_titleLabel->intrinsicContentSize().height());
    m_titleLabel->setFrame({0, scaledToWidth(kLimitedOffer.titleTop), b.width(), titleHeight});
    m_layout->setMinimumLineSpacing(scaledToWidth(kLimitedOffer.cellSpacing));
    m_layout->setMinimumInteritemSpacing(scaledToWidth(kLimitedOffer.cellSpacing));
    m_layout->setSectionInset({0, scaledToWidth(kLimitedOffer.listLeadingInset), 0, scaledToWidth(kLimitedOffer.listTrailingInset)});
    const double top = scaledToWidth(kLimitedOffer.listTop);
    m_collectionView->setFrame({0, top, b.width(), std::max(0.0, buttonTop - scaledToWidth(kLimitedOffer.listBottomGap) - top)});
    m_collectionView->collectionViewLayout()->invalidateLayout();
}

#include "moc_BVLimitedOfferViewController.cpp"
