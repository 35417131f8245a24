/*
 * Draws the head of the flash list's card and holds the state of its filter switch. A tap flips
 * the button's selected flag, recolours the switch and then publishes the flag through the relay.
 * The selected flag is the one source for the look, so a theme change runs the same restyling
 * without touching the filter.
 */
#include "home/news/BVHomeBreakingHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "home/news/BVHomeBreakingParts.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

namespace {

// Design lengths of the flash list's header, scaled where used.
struct FlashHeaderStyle {
    double side = 14;            // the card from the header's sides
    double inset = 14;           // the title and the switch from the card's sides
    double titleFont = Design::subtitleFont;
    double switchFont = 10;
    double switchIcon = 10;
    double switchGap = 2;        // between the switch's label and its icon
    double switchReachY = 6;     // the switch's hit area above and below it
    double switchReachX = 12;    // and to its sides
};
constexpr FlashHeaderStyle kFlashHeader{};

constexpr double kSwitchOffAlpha = 0.5;

} // namespace

BVHomeBreakingHeaderView::BVHomeBreakingHeaderView(const QString& identifier, QWidget* parent)
    : kit::CollectionReusableView(identifier, parent) {
    // Fills the strips beside the card and the notches left by its rounded top corners.
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(BVHomeBreakingParts::kFlashCardCorner);
    m_bgView->setMaskedCorners(kit::TopCorners);
    m_bgView->setClipsToBounds(true);
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("今天")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_importantButton = new kit::Button;
    m_importantButton->setAlpha(kSwitchOffAlpha);
    const double reachY = scaledToWidth(kFlashHeader.switchReachY), reachX = scaledToWidth(kFlashHeader.switchReachX);
    setHitAreaInsets(m_importantButton, {reachY, reachX, reachY, reachX});
    m_importantLabel = new kit::Label(sys::localized(QStringLiteral("只看重要")));
    // Neither the label nor the icon takes touches, so that a tap on them reaches the button they
    // lie in.
    m_importantLabel->setUserInteractionEnabled(false);
    // Template rendering lets restyle colour the icon through the tint.
    m_importantImageView = new kit::ImageView(kit::Image::named(QStringLiteral("broadcast_important_n")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_importantImageView->setUserInteractionEnabled(false);
    m_importantButton->addSubview(m_importantLabel);
    m_importantButton->addSubview(m_importantImageView);
    m_bgView->addSubview(m_titleLabel);
    m_bgView->addSubview(m_importantButton);
    addSubview(m_bgView);
    m_importantButton->addAction(kit::ControlEvent::TouchUpInside, [this] { importantButtonAction(); });
    // Bound last, since restyle works on the label, the icon and the button created above.
    kit::Theme::bind(this, QStringLiteral("importantSwitch"), [this](int) { restyle(); });
}

void BVHomeBreakingHeaderView::importantButtonAction() {
    m_importantButton->setSelected(!m_importantButton->isSelected());
    restyle();
    // Sent after the flag and the look have changed, so a listener finds the header already in its
    // new state.
    importantRelay.accept(m_importantButton->isSelected());
}

void BVHomeBreakingHeaderView::restyle() {
    const bool on = m_importantButton->isSelected();
    m_importantButton->setAlpha(on ? 1.0 : kSwitchOffAlpha);
    // The text colour is read for the theme current at this moment and does not follow a later
    // switch by itself, hence the theme binding in the constructor.
    const QColor colour = on ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().current();
    m_importantLabel->setTextColor(colour);
    m_importantImageView->setTintColor(colour);
}

void BVHomeBreakingHeaderView::layoutSubviews() {
    const FlashHeaderStyle& s = kFlashHeader;
    const double side = scaledToWidth(s.side);
    // Kept from going negative while the header is narrower than its two margins, for instance at
    // width 0.
    m_bgView->setFrame(QRectF(side, 0, std::max(0.0, bounds().width() - 2 * side), bounds().height()));
    const QRectF b = m_bgView->bounds();
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_importantLabel->setFont(appFont(scaledToWidth(s.switchFont)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    place(m_titleLabel, scaledToWidth(s.inset), (b.height() - title.height()) / 2, title.width(), title.height());
    const QSizeF label = m_importantLabel->intrinsicContentSize();
    const double icon = scaledToWidth(s.switchIcon);
    // With a label 40 wide at a scale of 1 the button is 40 + 2 + 10 = 52 wide. In a card 347 wide
    // it starts at 347 - 14 - 52 = 281 from the leading edge, and the icon at 52 - 10 = 42 within
    // it, 2 after the label.
    const double buttonWidth = label.width() + scaledToWidth(s.switchGap) + icon;
    place(m_importantButton, b.width() - scaledToWidth(s.inset) - buttonWidth, 0, buttonWidth, b.height());
    // The button is as tall as the card, so centring with the card's height also centres the label
    // and the icon within the button.
    const kit::LeadingPlacer inButton{buttonWidth, rtl};
    inButton(m_importantLabel, 0, (b.height() - label.height()) / 2, label.width(), label.height());
    inButton(m_importantImageView, buttonWidth - icon, (b.height() - icon) / 2, icon, icon);
}

#include "moc_BVHomeBreakingHeaderView.cpp"
