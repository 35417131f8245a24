#include "positions/results/BVTradCloseSuccessView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVShowTradeMessage.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "socket/BVUserSocketManager.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

double bs(double v) { return scaledToWidth(v); }

kit::Label* bannerLabel(const QString& text = {}) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(bs(12)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(0.8);
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

void bannerLook(kit::View* banner) {
    kit::themeBackgroundColor(banner, GlobalPicker::themeBackgroundElevated());
    banner->setClipsToBounds(true);
    banner->setCornerRadius(12);
}

kit::ImageView* bannerIcon() {
    auto* icon = new kit::ImageView;
    icon->setImage(kit::Image::named(QStringLiteral("authVideo_authOpen")));
    return icon;
}

kit::Label* bannerTitle() {
    auto* title = new kit::Label(sys::localized(QStringLiteral("平仓成功")));
    title->setFont(appFont(bs(16), kit::FontWeight::Semibold));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    return title;
}

// A floating trade card (inset 106 on tablets and 14 on phones), `height` before scaling, for
// `seconds`; a newer card pushes it out. The caller plays the trade sound first.
void presentBanner(kit::View* banner, double height, double seconds) {
    BVFloatingEntryAttributes attributes = BVShowTradeMessage::tradeMessageAttributes();
    attributes.height = bs(height);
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
            make.leading().equalTo(previous->anchors().trailing()).offset(bs(4));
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
        make.leading().equalToSuperview().offset(bs(12));
        make.centerY().equalToSuperview();
        make.width().equalTo(32);
        make.height().equalTo(32);
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_iconImageView->anchors().trailing()).offset(bs(12));
        make.top().equalToSuperview().offset(bs(13));
    });
    m_line->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_iconImageView->anchors().trailing()).offset(bs(12));
        make.trailing().equalToSuperview().offset(-bs(12));
        make.bottom().equalToSuperview().offset(-bs(13));
        make.height().equalTo(bs(30));
    });
}

BVTradCloseAllSuccessView::BVTradCloseAllSuccessView(QWidget* parent) : kit::View(parent) {
    bannerLook(this);
    m_iconImageView = bannerIcon();
    m_titleLabel = bannerTitle();
    addSubview(m_iconImageView);
    addSubview(m_titleLabel);
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(bs(12));
        make.top().equalToSuperview().offset(bs(22));
        make.width().equalTo(32);
        make.height().equalTo(32);
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_iconImageView->anchors().trailing()).offset(bs(12));
        make.top().equalToSuperview().offset(bs(13));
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
            make.trailing().equalToSuperview().offset(-bs(12));
            make.height().equalTo(bs(30));
            make.bottom().equalToSuperview().offset(-bs(13 + 40 * double(i)));
        });
        m_lines.append(line);
    }
}

namespace BVShowTradeMessage {

double closeBannerHeight(int products) { return products <= 1 ? 80 : (products - 1) * 40.0 + 80; }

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
