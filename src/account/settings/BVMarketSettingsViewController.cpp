#include "account/settings/BVMarketSettingsViewController.h"

#include "account/palette/AccountPalette.h"
#include "account/settings/BVSettingsList.h"
#include "account/settings/BVAccountSetCell.h"
#include "account/settings/BVMarketPriceTipsViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/graphic/CheckMarkImageView.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

namespace {

// Design lengths of the market settings list.
struct MarketSettingsStyle {
    double rowHeights[3] = {66, 44, 84};
    double side = Design::sideInset;
    double bottom = 16;
    double spacing = 14;
    double headerHeight = 36;
    double headerLeading = 30;
    double headerBottom = 10;
    double infoSize = 12;
    double infoGap = 2;
    double infoHitArea = 6;
    double rowLeading = 14;
    double rowTop = 14;
    double checkSize = 16;
    double checkTrailing = 16;
    double arrowWidth = 10;
    double arrowHeight = 14;
    double arrowGap = 6;
    double previewWidth = 88;
    double previewHeight = 64;
    double previewGap = 12;
    double titleToCheck = 10;
    double headerFont = Design::captionFont;
    double titleFont = Design::bodyFont; // a row's title, and the fall label beside it
    double subtitleFont = 10;
};
constexpr MarketSettingsStyle kMarket;
constexpr double kOptionRadius = 12;

const QString kHeaderIdentifier = QStringLiteral("HeaderView");
const QString kCellIdentifiers[] = {QStringLiteral("marketCell1"), QStringLiteral("marketCell2"), QStringLiteral("marketCell3")};
const char* const kSectionTitles[] = {"价格显示", "涨跌颜色", "颜色偏好"};
const char* const kPaletteNames[] = {"经典色", "新版色", "活力色", "红蓝色", "色觉障碍"};
const char* const kPreviewNames[] = {"quote_settings_color_classic", "quote_settings_color_news", "quote_settings_color_vitail",
                                     "quote_settings_color_redblue", "quote_settings_color_discorder"};

kit::ImageView* templateIcon(const char* name) {
    return new kit::ImageView(kit::Image::named(QLatin1String(name)).withRenderingMode(kit::Image::RenderingMode::Template));
}

} // namespace

BVMarketSettingsHeaderView::BVMarketSettingsHeaderView(const QString& identifier)
    : kit::CollectionReusableView(identifier), m_titleLabel(new kit::Label), m_infoButton(new kit::Button) {
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    BVSettingsList::setInfoImage(m_infoButton);
    const double grow = scaledToWidth(kMarket.infoHitArea);
    setHitAreaInsets(m_infoButton, {grow, grow, grow, grow});
    addSubview(m_titleLabel);
    addSubview(m_infoButton);
    QPointer<BVMarketSettingsHeaderView> weak(this);
    m_infoButton->tap().subscribe([weak](const rx::Unit&) {
        kit::ViewController* owner = weak ? owningViewController(weak) : nullptr;
        if (owner) presentPanModal(owner, new BVMarketPriceTipsViewController);
    });
}

void BVMarketSettingsHeaderView::setTitle(const QString& title, bool showsInfo) {
    m_titleLabel->setText(title);
    m_infoButton->setHidden(!showsInfo);
    setNeedsLayout();
}

void BVMarketSettingsHeaderView::layoutSubviews() {
    m_titleLabel->setFont(appFont(scaledToWidth(kMarket.headerFont)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const QRectF b = bounds();
    m_titleLabel->setFrame(QRectF(scaledToWidth(kMarket.headerLeading), b.height() - scaledToWidth(kMarket.headerBottom) - title.height(), title.width(), title.height()));
    const double info = scaledToWidth(kMarket.infoSize);
    const QRectF t = m_titleLabel->frame();
    m_infoButton->setFrame(QRectF(t.right() + scaledToWidth(kMarket.infoGap), t.center().y() - info / 2, info, info));
    if (isInterfaceRightToLeft()) mirrorSettingsRow(this, b.width());
}

BVMarketSettingsCell::BVMarketSettingsCell(const QString& identifier, Kind kind)
    : kit::CollectionViewCell(identifier), m_kind(kind), m_titleLabel(new kit::Label), m_subTitleLabel(new kit::Label),
      m_fallLabel(new kit::Label), m_checkImageView(makeCheckMarkImageView()), m_upImageView(templateIcon("quote_setting_green_up_icon")),
      m_downImageView(templateIcon("quote_setting_red_down_icon")), m_iconImageView(new kit::ImageView) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    contentView()->setCornerRadius(kOptionRadius);
    contentView()->setClipsToBounds(true);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    kit::themeTextColor(m_fallLabel, GlobalPicker::themeTextPrimary());
    kit::themeTextColor(m_subTitleLabel, GlobalPicker::themeTextSettingNote());
    m_titleLabel->setNumberOfLines(kind == Kind::palette ? 0 : 1);
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_subTitleLabel), static_cast<kit::View*>(m_fallLabel),
                         static_cast<kit::View*>(m_checkImageView), static_cast<kit::View*>(m_upImageView),
                         static_cast<kit::View*>(m_downImageView), static_cast<kit::View*>(m_iconImageView)})
        contentView()->addSubview(v);
    m_subTitleLabel->setHidden(kind != Kind::price);
    m_fallLabel->setHidden(kind != Kind::riseFall);
    m_upImageView->setHidden(kind != Kind::riseFall);
    m_downImageView->setHidden(kind != Kind::riseFall);
    m_iconImageView->setHidden(kind != Kind::palette);
}

void BVMarketSettingsCell::configurePrice(const QString& title, bool isCheck) {
    m_titleLabel->setText(title);
    m_subTitleLabel->setText(sys::localized(QStringLiteral("以买入价绘制K线")).arg(title));
    m_checkImageView->setHidden(!isCheck);
    setNeedsLayout();
}

void BVMarketSettingsCell::configure(int index, const QList<QColor>& colors, bool isCheck) {
    m_titleLabel->setText(sys::localized(QStringLiteral("涨")));
    m_fallLabel->setText(sys::localized(QStringLiteral("跌")));
    const QColor first = colors.value(0), last = colors.isEmpty() ? QColor() : colors.last();
    m_upImageView->setTintColor(index == 0 ? first : last);
    m_downImageView->setTintColor(index == 0 ? last : first);
    m_checkImageView->setHidden(!isCheck);
    setNeedsLayout();
}

void BVMarketSettingsCell::configurePalette(const QString& title, const QString& image, bool isCheck) {
    m_titleLabel->setText(title);
    kit::themeImage(m_iconImageView, kit::ImagePicker{image + QStringLiteral("_Normal"), image});
    m_checkImageView->setHidden(!isCheck);
    setNeedsLayout();
}

void BVMarketSettingsCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    const double check = scaledToWidth(kMarket.checkSize);
    const double checkX = b.width() - scaledToWidth(kMarket.checkTrailing) - check;
    m_checkImageView->setFrame(QRectF(checkX, midY - check / 2, check, check));
    const QFont medium = appFont(scaledToWidth(kMarket.titleFont), kit::FontWeight::Medium);
    m_titleLabel->setFont(medium);
    m_fallLabel->setFont(medium);
    const double leading = scaledToWidth(kMarket.rowLeading);
    switch (m_kind) {
    case Kind::price: {
        m_subTitleLabel->setFont(appFont(scaledToWidth(kMarket.subtitleFont)));
        const QSizeF title = m_titleLabel->intrinsicContentSize();
        m_titleLabel->setFrame(QRectF(leading, scaledToWidth(kMarket.rowTop), std::min(title.width(), checkX - leading), title.height()));
        const QSizeF sub = m_subTitleLabel->intrinsicContentSize();
        m_subTitleLabel->setFrame(QRectF(leading, b.height() - scaledToWidth(kMarket.rowTop) - sub.height(), std::min(sub.width(), checkX - leading), sub.height()));
        break;
    }
    case Kind::riseFall: {
        const double w = scaledToWidth(kMarket.arrowWidth), h = scaledToWidth(kMarket.arrowHeight), gap = scaledToWidth(kMarket.arrowGap);
        m_upImageView->setFrame(QRectF(leading, midY - h / 2, w, h));
        const QSizeF rise = m_titleLabel->intrinsicContentSize();
        m_titleLabel->setFrame(QRectF(leading + w + gap, midY - rise.height() / 2, rise.width(), rise.height()));
        m_downImageView->setFrame(QRectF(m_titleLabel->frame().right() + gap, midY - h / 2, w, h));
        const QSizeF fall = m_fallLabel->intrinsicContentSize();
        m_fallLabel->setFrame(QRectF(m_downImageView->frame().right() + gap, midY - fall.height() / 2, fall.width(), fall.height()));
        break;
    }
    case Kind::palette: {
        const double pw = scaledToWidth(kMarket.previewWidth), ph = scaledToWidth(kMarket.previewHeight);
        m_iconImageView->setFrame(QRectF(leading, midY - ph / 2, pw, ph));
        const double x = leading + pw + scaledToWidth(kMarket.previewGap);
        const double width = std::max(0.0, checkX - scaledToWidth(kMarket.titleToCheck) - x);
        const double height = m_titleLabel->sizeThatFits(QSizeF(width, 1e6)).height();
        m_titleLabel->setFrame(QRectF(x, midY - height / 2, width, height));
        break;
    }
    }
    if (isInterfaceRightToLeft()) mirrorSettingsRow(contentView(), b.width());
}

BVMarketSettingsViewController::BVMarketSettingsViewController(QObject* parent)
    : BaseViewController(parent), m_colors(BVTradeColorManager::shared().colors()) {}

BVMarketSettingsViewController::~BVMarketSettingsViewController() {
    BVSettingsList::detach(m_collectionView);
}

int BVMarketSettingsViewController::storedPriceDisplay() { return int(BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey)); }

int BVMarketSettingsViewController::storedTradeType() { return BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey) == 0 ? 0 : 1; }

int BVMarketSettingsViewController::storedColorPreference() {
    const qint64 index = BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey);
    return index < 0 || index >= qint64(std::size(kPreviewNames)) ? 0 : int(index);
}

QString BVMarketSettingsViewController::previewImage(int index, int tradeType) {
    const QString name = QLatin1String(kPreviewNames[std::clamp(index, 0, int(std::size(kPreviewNames)) - 1)]);
    return tradeType == 0 ? name + QStringLiteral("_red") : name;
}

void BVMarketSettingsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("行情设置")));
    m_collectionView = BVSettingsList::make(this, this, this);
    const BVMarketSettingsCell::Kind kinds[] = {BVMarketSettingsCell::Kind::price, BVMarketSettingsCell::Kind::riseFall,
                                                BVMarketSettingsCell::Kind::palette};
    for (int i = 0; i < 3; ++i) {
        const QString identifier = kCellIdentifiers[i];
        const BVMarketSettingsCell::Kind kind = kinds[i];
        m_collectionView->registerCell(identifier, [identifier, kind] { return new BVMarketSettingsCell(identifier, kind); });
    }
    m_collectionView->registerSupplementaryView(kit::CollectionView::elementKindSectionHeader, kHeaderIdentifier,
                                                [] { return new BVMarketSettingsHeaderView(kHeaderIdentifier); });
}

BVMarketSettingsCell* BVMarketSettingsViewController::row(int section, int item) const {
    return m_collectionView ? dynamic_cast<BVMarketSettingsCell*>(m_collectionView->cellForItem({section, item})) : nullptr;
}

void BVMarketSettingsViewController::choose(int section, int item) {
    static const BVUserDefaultsKey::Key keys[] = {BVUserDefaultsKey::priceDisplayKey, BVUserDefaultsKey::tradeTypeKey,
                                             BVUserDefaultsKey::colorPreferenceKey};
    if (section < 0 || section > 2) return;
    BVUserDefaults::set(qint64(item), keys[section]);
    BVTradeColorManager::shared().reloadColors();
    if (isFromTrade && navigationController()) navigationController()->popViewController(true);
    sys::NotificationCenter::defaultCenter().post(section == 0 ? BVNotificationName::switchPriceDisplay
                                                               : BVNotificationName::switchTradeColor);
    if (m_collectionView) m_collectionView->reloadData();
}

kit::CollectionViewCell* BVMarketSettingsViewController::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    auto* cell = static_cast<BVMarketSettingsCell*>(view->dequeueReusableCell(kCellIdentifiers[std::clamp(path.section, 0, 2)], path));
    const int item = path.item();
    switch (path.section) {
    case 0:
        cell->configurePrice(sys::localized(item == 0 ? QStringLiteral("买入价") : QStringLiteral("卖出价")), storedPriceDisplay() == item);
        break;
    case 1:
        cell->configure(item, m_colors.value(storedColorPreference()), storedTradeType() == item);
        break;
    default:
        cell->configurePalette(sys::localized(QString::fromUtf8(kPaletteNames[std::clamp(item, 0, 4)])), previewImage(item, storedTradeType()),
                               storedColorPreference() == item);
        break;
    }
    return cell;
}

kit::CollectionReusableView* BVMarketSettingsViewController::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind,
                                                                                         kit::IndexPath path) {
    auto* header = static_cast<BVMarketSettingsHeaderView*>(view->dequeueReusableSupplementaryView(kind, kHeaderIdentifier, path));
    header->setTitle(sys::localized(QString::fromUtf8(kSectionTitles[std::clamp(path.section, 0, 2)])), path.section == 0);
    return header;
}

std::optional<QSizeF> BVMarketSettingsViewController::sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) {
    return QSizeF(screenWidth() - scaledToWidth(2 * kMarket.side), scaledToWidth(kMarket.rowHeights[std::clamp(path.section, 0, 2)]));
}

std::optional<kit::Insets> BVMarketSettingsViewController::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kMarket.side);
    return kit::Insets{0, side, scaledToWidth(kMarket.bottom), side};
}

std::optional<double> BVMarketSettingsViewController::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return scaledToWidth(kMarket.spacing);
}

std::optional<double> BVMarketSettingsViewController::minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return scaledToWidth(kMarket.spacing);
}

std::optional<QSizeF> BVMarketSettingsViewController::referenceSizeForHeader(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return QSizeF(screenWidth(), scaledToWidth(kMarket.headerHeight));
}

#include "moc_BVMarketSettingsViewController.cpp"
