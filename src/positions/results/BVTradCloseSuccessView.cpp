#include "positions/results/BVTradCloseSuccessView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVShowTradeMessage.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "socket/BVUserSocketManager.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the closing banners, scaled to the screen width where used.
struct CloseBannerStyle {
    double textFont = Design::captionFont;
    double titleFont = Design::subtitleFont;
    double inset = 12;           // the icon from the leading side, the texts after it and from the trailing side
    double titleTop = 13;
    double lineBottom = 13;      // the last line from the bottom
    double lineHeight = 30;
    double lineStep = 40;        // from one product's line to the next
    double lineTextGap = 4;      // between the texts of a line
    double allIconTop = 22;      // the icon of the several-products banner
    double bannerHeight = 80;    // with one product; each further one adds a line step
};
constexpr CloseBannerStyle kCloseBanner{};

// Unscaled: the banners' corners and the icon's side.
constexpr double kCloseBannerCorner = 12;
constexpr double kCloseBannerIconSide = 32;

kit::Label* bannerLabel(const QString& text = {}) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(kCloseBanner.textFont)));
    kit::themeTextColor(label, GlobalPicker::themeTextSecondary());
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

void bannerLook(kit::View* banner) {
    kit::themeBackgroundColor(banner, GlobalPicker::themeBackgroundElevated());
    banner->setClipsToBounds(true);
    banner->setCornerRadius(kCloseBannerCorner);
}

kit::ImageView* bannerIcon() {
    auto* icon = new kit::ImageView;
    icon->setImage(kit::Image::named(QStringLiteral("authVideo_authOpen")));
    return icon;
}

kit::Label* bannerTitle() {
    auto* title = new kit::Label(sys::localized(QStringLiteral("平仓成功")));
    title->setFont(appFont(scaledToWidth(kCloseBanner.titleFont), kit::FontWeight::Semibold));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    return title;
}

// A floating trade card (inset 106 on tablets and 14 on phones), `height` before scaling, for
// `seconds`; a newer card pushes it out. The caller plays the trade sound first.
void presentBanner(kit::View* banner, double height, double seconds) {
    BVFloatingEntryAttributes attributes = BVShowTradeMessage::tradeMessageAttributes();
    attributes.height = scaledToWidth(height);
    attributes.displayDuration = seconds;
    BVFloatingEntry::display(banner, attributes);
}

} // namespace

BVTradCloseAllItemView::BVTradCloseAllItemView(QWidget* parent) : kit::View(parent) {
    m_typeLabel = bannerLabel(sys::localized(QStringLiteral("平仓")));
    m_numberLabel = bannerLabel();
    m_symbolLabel = bannerLabel(sys::localized(QStringLiteral("盈亏")));
    m_dollerLabel = bannerLabel(QStringLiteral("USD"));
    m_valueLabel = bannerLabel();
    m_appNameLabel = bannerLabel();
    for (kit::View* v : std::initializer_list<kit::View*>{m_appNameLabel, m_typeLabel, m_numberLabel, m_symbolLabel, m_dollerLabel, m_valueLabel})
        addSubview(v);
    m_appNameLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview();
        make.trailing().lessThanOrEqualToSuperview();
    });
    m_typeLabel->makeConstraints([](kit::ConstraintMaker& make) { make.leading().bottom().equalToSuperview(); });
    kit::Label* previous = m_typeLabel;
    for (kit::Label* label : {m_numberLabel, m_symbolLabel, m_dollerLabel, m_valueLabel}) {
        label->makeConstraints([previous, this](kit::ConstraintMaker& make) {
            make.leading().equalTo(previous->anchors().trailing()).offset(scaledToWidth(kCloseBanner.lineTextGap));
            make.centerY().equalTo(m_typeLabel->anchors().centerY());
        });
        previous = label;
    }
    m_valueLabel->makeConstraints([](kit::ConstraintMaker& make) { make.trailing().lessThanOrEqualToSuperview(); });
}

BVTradCloseSuccessView::BVTradCloseSuccessView(QWidget* parent) : kit::View(parent) {
    bannerLook(this);
    m_iconImageView = bannerIcon();
    m_titleLabel = bannerTitle();
    m_line = new BVTradCloseAllItemView;
    for (kit::View* v : std::initializer_list<kit::View*>{m_iconImageView, m_titleLabel, m_line}) addSubview(v);
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseBanner.inset));
        make.centerY().equalToSuperview();
        make.width().equalTo(kCloseBannerIconSide);
        make.height().equalTo(kCloseBannerIconSide);
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_iconImageView->anchors().trailing()).offset(scaledToWidth(kCloseBanner.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kCloseBanner.titleTop));
    });
    m_line->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_iconImageView->anchors().trailing()).offset(scaledToWidth(kCloseBanner.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCloseBanner.inset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kCloseBanner.lineBottom));
        make.height().equalTo(scaledToWidth(kCloseBanner.lineHeight));
    });
}

BVTradCloseAllSuccessView::BVTradCloseAllSuccessView(QWidget* parent) : kit::View(parent) {
    bannerLook(this);
    m_iconImageView = bannerIcon();
    m_titleLabel = bannerTitle();
    addSubview(m_iconImageView);
    addSubview(m_titleLabel);
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseBanner.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kCloseBanner.allIconTop));
        make.width().equalTo(kCloseBannerIconSide);
        make.height().equalTo(kCloseBannerIconSide);
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_iconImageView->anchors().trailing()).offset(scaledToWidth(kCloseBanner.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kCloseBanner.titleTop));
    });
}

void BVTradCloseAllSuccessView::setupUI() {
    for (qsizetype i = m_lines.size(); i < products.size(); ++i) {
        const Product& product = products.at(i);
        auto* line = new BVTradCloseAllItemView;
        line->numberLabel()->setText(product.number + product.unit);
        line->valueLabel()->setText(product.value);
        line->appNameLabel()->setText(product.name);
        addSubview(line);
        line->makeConstraints([this, i](kit::ConstraintMaker& make) {
            make.leading().equalTo(m_titleLabel->anchors().leading());
            make.trailing().equalToSuperview().offset(-scaledToWidth(kCloseBanner.inset));
            make.height().equalTo(scaledToWidth(kCloseBanner.lineHeight));
            make.bottom().equalToSuperview().offset(-scaledToWidth(kCloseBanner.lineBottom + kCloseBanner.lineStep * double(i)));
        });
        m_lines.append(line);
    }
}

namespace BVShowTradeMessage {

double closeBannerHeight(int products) {
    return products <= 1 ? kCloseBanner.bannerHeight : (products - 1) * kCloseBanner.lineStep + kCloseBanner.bannerHeight;
}

double closeAllDuration(int products) { return products * 0.5 + 2; }

void showCloseSuccess(const BVTradeCloseNotice& notice) {
    auto* banner = new BVTradCloseSuccessView;
    banner->line()->numberLabel()->setText(notice.number);
    banner->line()->valueLabel()->setText(notice.value);
    banner->line()->appNameLabel()->setText(notice.appName);
    presentBanner(banner, closeBannerHeight(1), 3);
}

void showCloseAllSuccess(const QList<BVCloseSummaryItem>& items) {
    if (items.isEmpty()) return;
    auto* banner = new BVTradCloseAllSuccessView;
    for (const BVCloseSummaryItem& item : items) banner->products.append({item.lotsText, item.unit, item.profitText, item.productName});
    banner->setupUI();
    BVFloatingEntry::display(banner, BVShowTradeMessage::closeAllAttributes(int(items.size())));
}

} // namespace BVShowTradeMessage

#include "moc_BVTradCloseSuccessView.cpp"
