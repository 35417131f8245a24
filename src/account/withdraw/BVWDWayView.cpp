#include "account/withdraw/BVWDWayView.h"

#include "account/palette/AccountPalette.h"
#include "account/withdraw/BVWithdrawalModels.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QUrl>

namespace {

// Design lengths of the withdrawal way card and its two tiles, scaled where they are used.
struct WayCardStyle {
    // The add tile
    double addIconSide = 30;
    double addIconHalf = 15;
    double addIconDrop = 4;       // the icon's bottom under the tile's middle
    double addLabelGap = 2;
    double addLabelInset = 6;
    double addFont = Design::bodyFont;
    // The chosen way's tile
    double wayIconSide = 32;
    double wayIconRadius = 16;
    double wayIconLeading = 10;
    double titleFont = Design::bodyFont;
    double subtitleFont = Design::captionFont;
    double changeFont = Design::captionFont;
    double triangleSide = 8;
    double triangleTrailing = 12;
    double changeGap = 6;         // "switch" before the triangle
    double textGap = 6;           // the texts after the icon
    double textTrailing = 4;      // the texts before "switch"
    double titleTop = 14;
    double subtitleGap = 4;
    double noteGap = 8;
    double noteTrailing = 10;
    double noteBottom = 14;
    // The card
    double cardTitleFont = Design::subtitleFont;
    double cardTitleLeading = 14;
    double cardTitleTop = 10;
    double tileInset = 16;        // the tiles from the card's sides and bottom
    double tileGap = 10;          // under the card's title
    double tileMinHeight = 66;
};
constexpr WayCardStyle kWayCard{};
// The tiles' and the card's corners, not scaled.
constexpr double kWayCornerRadius = 14;

kit::Label* wayTileLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, colour);
    label->setUserInteractionEnabled(false);
    return label;
}

void makeWayTile(kit::View* tile) {
    tile->setCornerRadius(kWayCornerRadius);
    tile->setClipsToBounds(true);
    kit::themeBackgroundColor(tile, GlobalPicker::themeBackgroundPage());
}

} // namespace

BVWithdrawAddButton::BVWithdrawAddButton(QWidget* parent) : kit::Button(parent) {
    makeWayTile(this);
    m_topImageView = new kit::ImageView(kit::Image::named(QStringLiteral("fb_add")));
    m_topImageView->setUserInteractionEnabled(false);
    const auto& st = kWayCard;
    m_topLabel = wayTileLabel(st.addFont, kit::FontWeight::Regular, GlobalPicker::themeTextWayTop());
    m_topLabel->setText(sys::localized(QStringLiteral("添加出金账户")));
    m_topLabel->setTextAlignment(kit::TextAlignment::Center);
    addSubview(m_topImageView);
    addSubview(m_topLabel);
    m_topImageView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(scaledToWidth(st.addIconDrop - st.addIconHalf));
        make.width().height().equalTo(scaledToWidth(st.addIconSide));
    });
    m_topLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_topImageView->anchors().bottom()).offset(scaledToWidth(st.addLabelGap));
        make.leading().equalToSuperview().offset(scaledToWidth(st.addLabelInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.addLabelInset));
    });
}

BVWithdrawChangeButton::BVWithdrawChangeButton(QWidget* parent) : kit::Control(parent) {
    makeWayTile(this);
    const auto& st = kWayCard;
    m_wayIcon = new kit::ImageView;
    m_wayIcon->setCornerRadius(scaledToWidth(st.wayIconRadius));
    m_wayIcon->setClipsToBounds(true);
    m_wayIcon->setUserInteractionEnabled(false);
    m_title = wayTileLabel(st.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_title->setNumberOfLines(0);
    m_subTitle = wayTileLabel(st.subtitleFont, kit::FontWeight::Regular, GlobalPicker::themeTextWaySubtitle());
    m_dis = wayTileLabel(st.subtitleFont, kit::FontWeight::Regular, GlobalPicker::themeTextWayNote());
    m_triangle = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_triangle->setTintColor(GlobalPicker::themeBlueColor());
    m_triangle->setUserInteractionEnabled(false);
    m_change = new kit::Label(sys::localized(QStringLiteral("切换")));
    m_change->setFont(appFont(scaledToWidth(st.changeFont), kit::FontWeight::Medium));
    m_change->setTextColor(GlobalPicker::themeBlueColor());
    m_change->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_change->setUserInteractionEnabled(false);
    for (kit::View* v : std::initializer_list<kit::View*>{m_wayIcon, m_title, m_subTitle, m_triangle, m_change, m_dis}) addSubview(v);
    m_triangle->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.triangleTrailing));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(st.triangleSide));
    });
    m_change->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_triangle->anchors().leading()).offset(-scaledToWidth(st.changeGap));
        make.centerY().equalToSuperview();
    });
    m_wayIcon->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.wayIconLeading));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(st.wayIconSide));
    });
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_wayIcon->anchors().trailing()).offset(scaledToWidth(st.textGap));
        make.trailing().equalTo(m_change->anchors().leading()).offset(-scaledToWidth(st.textTrailing));
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
    });
    m_subTitle->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_title->anchors().leading());
        make.trailing().equalTo(m_change->anchors().leading()).offset(-scaledToWidth(st.textTrailing));
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(st.subtitleGap));
    });
    m_dis->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_title->anchors().leading());
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.noteTrailing));
        make.top().equalTo(m_subTitle->anchors().bottom()).offset(scaledToWidth(st.noteGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.noteBottom));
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
    const auto& st = kWayCard;
    setCornerRadius(kWayCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_title = wayTileLabel(st.cardTitleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_title->setText(sys::localized(QStringLiteral("出金方式")));
    m_changeButton = new BVWithdrawChangeButton;
    m_addButton = new BVWithdrawAddButton;
    addSubview(m_title);
    addSubview(m_changeButton);
    addSubview(m_addButton);
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.cardTitleLeading));
        make.top().equalToSuperview().offset(scaledToWidth(st.cardTitleTop));
    });
    m_changeButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.tileInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.tileInset));
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(st.tileGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.tileInset));
        make.height().greaterThanOrEqualTo(scaledToWidth(st.tileMinHeight));
    });
    m_addButton->makeConstraints([this](kit::ConstraintMaker& make) { make.edges().equalTo(m_changeButton); });
}

#include "moc_BVWDWayView.cpp"
