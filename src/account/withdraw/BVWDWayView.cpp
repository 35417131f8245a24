#include "account/withdraw/BVWDWayView.h"

#include "account/withdraw/BVWithdrawalModels.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QUrl>

namespace {

kit::Label* wayTileLabel(double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary().withAlpha(alpha));
    label->setUserInteractionEnabled(false);
    return label;
}

void makeWayTile(kit::View* tile) {
    tile->setCornerRadius(14);
    tile->setClipsToBounds(true);
    kit::themeBackgroundColor(tile, GlobalPicker::themeBackgroundPage());
}

} // namespace

BVWithdrawAddButton::BVWithdrawAddButton(QWidget* parent) : kit::Button(parent) {
    makeWayTile(this);
    m_topImageView = new kit::ImageView(kit::Image::named(QStringLiteral("fb_add")));
    m_topImageView->setUserInteractionEnabled(false);
    m_topLabel = wayTileLabel(14, kit::FontWeight::Regular, 0.8);
    m_topLabel->setText(sys::localized(QStringLiteral("添加出金账户")));
    m_topLabel->setTextAlignment(kit::TextAlignment::Center);
    addSubview(m_topImageView);
    addSubview(m_topLabel);
    m_topImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(scaledToWidth(4 - 15));  // its bottom 4 under the middle
        make.width().height().equalTo(scaledToWidth(30));
    });
    m_topLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_topImageView->anchors().bottom()).offset(scaledToWidth(2));
        make.leading().equalToSuperview().offset(scaledToWidth(6));
        make.trailing().equalToSuperview().offset(-scaledToWidth(6));
    });
}

BVWithdrawChangeButton::BVWithdrawChangeButton(QWidget* parent) : kit::Control(parent) {
    makeWayTile(this);
    m_wayIcon = new kit::ImageView;
    m_wayIcon->setCornerRadius(scaledToWidth(16));
    m_wayIcon->setClipsToBounds(true);
    m_wayIcon->setUserInteractionEnabled(false);
    m_title = wayTileLabel(14, kit::FontWeight::Medium, 1);
    m_title->setNumberOfLines(0);
    m_subTitle = wayTileLabel(12, kit::FontWeight::Regular, 0.5);
    m_dis = wayTileLabel(12, kit::FontWeight::Regular, 0.4);
    m_triangle = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_triangle->setTintColor(GlobalPicker::themeBlueColor());
    m_triangle->setUserInteractionEnabled(false);
    m_change = new kit::Label(sys::localized(QStringLiteral("切换")));
    m_change->setFont(appFont(scaledToWidth(12), kit::FontWeight::Medium));
    m_change->setTextColor(GlobalPicker::themeBlueColor());
    m_change->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_change->setUserInteractionEnabled(false);
    for (kit::View* v : std::initializer_list<kit::View*>{m_wayIcon, m_title, m_subTitle, m_triangle, m_change, m_dis}) addSubview(v);
    m_triangle->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(12));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(8));
    });
    m_change->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_triangle->anchors().leading()).offset(-scaledToWidth(6));
        make.centerY().equalToSuperview();
    });
    m_wayIcon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(10));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(32));
    });
    m_title->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_wayIcon->anchors().trailing()).offset(scaledToWidth(6));
        make.trailing().equalTo(m_change->anchors().leading()).offset(-scaledToWidth(4));
        make.top().equalToSuperview().offset(scaledToWidth(14));
    });
    m_subTitle->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_title->anchors().leading());
        make.trailing().equalTo(m_change->anchors().leading()).offset(-scaledToWidth(4));
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(4));
    });
    m_dis->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_title->anchors().leading());
        make.trailing().equalToSuperview().offset(-scaledToWidth(10));
        make.top().equalTo(m_subTitle->anchors().bottom()).offset(scaledToWidth(8));
        make.bottom().equalToSuperview().offset(-scaledToWidth(14));
    });
}

void BVWithdrawChangeButton::configure(const std::optional<BVWithdrawalUserWallets>& wallet) {
    if (!wallet) return;
    const QUrl logo(wallet->logoImg);
    if (logo.isValid() && !logo.scheme().isEmpty())
        m_wayIcon->setImageUrl(logo, kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
    m_title->setText(wallet->walletTypeName + QStringLiteral("-") + wallet->name);
    m_subTitle->setText(withdrawalNumberText(*wallet));
    m_dis->setText(wallet->description);
}

BVWDWayView::BVWDWayView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(14);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_title = wayTileLabel(16, kit::FontWeight::Medium, 1);
    m_title->setText(sys::localized(QStringLiteral("出金方式")));
    m_changeButton = new BVWithdrawChangeButton;
    m_addButton = new BVWithdrawAddButton;
    addSubview(m_title);
    addSubview(m_changeButton);
    addSubview(m_addButton);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.top().equalToSuperview().offset(scaledToWidth(10));
    });
    m_changeButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(16));
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(10));
        make.bottom().equalToSuperview().offset(-scaledToWidth(16));
        make.height().greaterThanOrEqualTo(scaledToWidth(66));
    });
    m_addButton->makeConstraints([this](kit::ConstraintMaker& make) { make.edges().equalTo(m_changeButton); });
}

#include "moc_BVWDWayView.cpp"
