/*
 * Draws a rounded card split into two tappable halves, the number of people invited and a money
 * total, with a thin divider between them. The captions are set once at construction, while the
 * figures stay blank until setPeople and setMoney pass them to the halves. The card gives each
 * half its frame, and the half then places its own figure, caption and arrow from their measured
 * sizes. In a right-to-left layout the halves swap sides and the arrow moves to the caption's
 * other side.
 */
#include "account/invite/BVInviteRewardsAllView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the two totals and their halves of the card.
struct InviteRewardsAllStyle {
    double valueFont = 15;
    double captionFont = Design::bodyFont;
    double verticalPad = 20;    // the figure from the top and the caption from the bottom
    double arrowSide = 10;
    double arrowGap = 4;        // between the caption and its arrow
    double lineInset = 22;      // the divider from the card's top and bottom
};
constexpr InviteRewardsAllStyle kInviteRewardsAll;

// Unscaled: the card's corner radius and the divider's thickness.
constexpr double kInviteAllRadius = 14;
constexpr double kInviteAllLineWidth = 0.5;
} // namespace

BVInviteRewardsAllButton::BVInviteRewardsAllButton(QWidget* parent)
    : kit::Button(parent), m_valueLabel(new kit::Label), m_bottomLabel(new kit::Label), m_iconImageView(new kit::ImageView) {
    kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    kit::themeTextColor(m_bottomLabel, GlobalPicker::themeTextSoftened());
    // Template rendering makes the image take the tint colour, which the theme binding below
    // supplies.
    m_iconImageView->setImage(kit::Image::named(QStringLiteral("arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_iconImageView, QStringLiteral("inviteArrow"), [icon = QPointer<kit::ImageView>(m_iconImageView)](int index) {
        if (icon) icon->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    m_iconImageView->setAlpha(Opacity::softenedIcon);
    // The arrow's direction is decided once, when it is made.
    if (isInterfaceRightToLeft()) m_iconImageView->setScale(-1);
    for (kit::View* v : std::initializer_list<kit::View*>{m_valueLabel, m_bottomLabel, m_iconImageView}) addSubview(v);
}

// The figure's frame comes from its text size, so a new text needs a new layout pass; without it
// the old frame would stay, too narrow or off centre.
void BVInviteRewardsAllButton::setValue(const QString& value) {
    m_valueLabel->setText(value);
    setNeedsLayout();
}

void BVInviteRewardsAllButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    const QRectF b = bounds();
    const auto& st = kInviteRewardsAll;
    m_valueLabel->setFont(appFont(scaledToWidth(st.valueFont), kit::FontWeight::Semibold));
    m_bottomLabel->setFont(appFont(scaledToWidth(st.captionFont), kit::FontWeight::Medium));
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    m_valueLabel->setFrame({(b.width() - value.width()) / 2, scaledToWidth(st.verticalPad), value.width(), value.height()});
    const QSizeF caption = m_bottomLabel->intrinsicContentSize();
    // Measured up from the bottom edge: at a scale of 1, a 90 high half with an 18 high caption
    // puts it at 90 - 20 - 18 = 52.
    const double captionY = b.height() - scaledToWidth(st.verticalPad) - caption.height();
    m_bottomLabel->setFrame({(b.width() - caption.width()) / 2, captionY, caption.width(), caption.height()});
    const double icon = scaledToWidth(st.arrowSide);
    // The caption is centred alone and the arrow hangs beside it. With a 160 wide half, a 40 wide
    // caption and a scale of 1, the arrow starts at 104, or at 46 in right-to-left.
    const double iconX = isRightToLeft() ? (b.width() - caption.width()) / 2 - scaledToWidth(st.arrowGap) - icon
                                         : (b.width() + caption.width()) / 2 + scaledToWidth(st.arrowGap);
    m_iconImageView->setFrame({iconX, captionY + (caption.height() - icon) / 2, icon, icon});
}

BVInviteRewardsAllView::BVInviteRewardsAllView(QWidget* parent)
    : kit::View(parent), m_leftButton(new BVInviteRewardsAllButton), m_rightButton(new BVInviteRewardsAllButton), m_lineView(new kit::View) {
    // Clipping keeps the two square-cornered halves inside the card's rounded corners.
    setClipsToBounds(true);
    setCornerRadius(kInviteAllRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeInviteRow());
    m_leftButton->bottomLabel()->setText(sys::localized(QStringLiteral("邀请人数")));
    m_rightButton->bottomLabel()->setText(sys::localized(QStringLiteral("明细")));
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeInviteDivider());
    // The divider is added last so that it lies above the halves, whose shared edge it covers.
    for (kit::View* v : std::initializer_list<kit::View*>{m_leftButton, m_rightButton, m_lineView}) addSubview(v);
}

// Only a missing count becomes "0"; an empty string is kept and shows the unit alone.
void BVInviteRewardsAllView::setPeople(const std::optional<QString>& people) {
    m_leftButton->setValue(people.value_or(QStringLiteral("0")) + sys::localized(QStringLiteral("人")));
}

// A missing total reads as "0.00"; a given one is formatted to two decimals after the dollar sign.
void BVInviteRewardsAllView::setMoney(const std::optional<QString>& money) {
    m_rightButton->setValue(QStringLiteral("$") + formattedDecimal(money.value_or(QStringLiteral("0.00")), 2));
}

void BVInviteRewardsAllView::layoutSubviews() {
    const QRectF b = bounds();
    const double half = b.width() / 2;
    const bool rtl = isRightToLeft();
    m_leftButton->setFrame({rtl ? half : 0, 0, half, b.height()});
    m_rightButton->setFrame({rtl ? 0 : half, 0, half, b.height()});
    const double lineInset = scaledToWidth(kInviteRewardsAll.lineInset);
    // The divider straddles the middle: on a 320 wide card it runs from 159.75 to 160.25. The
    // lower bound of 0 matters for a card shorter than the two insets, as before it has been given
    // a size.
    m_lineView->setFrame({half - kInviteAllLineWidth / 2, lineInset, kInviteAllLineWidth, std::max(0.0, b.height() - 2 * lineInset)});
}

#include "moc_BVInviteRewardsAllView.cpp"
