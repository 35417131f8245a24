/*
 * Draws one selectable row, placing its parts by hand from a set of design lengths. configure()
 * keeps the lengths and fills in the content, applyCheck() picks font, colours and mark visibility
 * from the check state, and the layout pass turns the lengths into frames. Configuring reapplies
 * the check state that the cell already holds, so a reused cell needs setCheck() again for its new
 * row.
 */
#include "account/settings/BVSettingsChoiceCell.h"

#include "account/palette/AccountPalette.h"
#include "account/settings/BVAccountSetCell.h"
#include "base/text/AppFont.h"
#include "base/graphic/CheckMarkImageView.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/Geometry.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {
constexpr double kChoiceCardRadius = 14;
constexpr double kChoiceCheckSize = 16;
constexpr double kChoiceTitleFont = 14;
} // namespace

BVSettingsChoiceCell::BVSettingsChoiceCell(const QString& identifier)
    : kit::CollectionViewCell(identifier), m_iconImageView(new kit::ImageView), m_titleLabel(new kit::Label),
      m_checkImageView(makeCheckMarkImageView()), m_lineView(new kit::View) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    contentView()->setClipsToBounds(true);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    for (kit::View* v : {static_cast<kit::View*>(m_iconImageView), static_cast<kit::View*>(m_titleLabel),
                         static_cast<kit::View*>(m_checkImageView), m_lineView})
        contentView()->addSubview(v);
}

void BVSettingsChoiceCell::configure(const Look& look, const QString& title, const QString& icon) {
    // Stored first, because applyCheck() below and the later layout pass both read it.
    m_look = look;
    m_titleLabel->setText(title);
    m_iconImageView->setHidden(look.iconSize <= 0);
    // The icon name is used just when the look has an icon. Template rendering lets the tint set
    // in applyCheck() colour it.
    if (look.iconSize > 0)
        m_iconImageView->setImage(kit::Image::named(icon).withRenderingMode(kit::Image::RenderingMode::Template));
    if (!look.accentCheck) {
        m_checkImageView->setImage(kit::Image::named(QStringLiteral("mg_sel")));
        // A default QColor is invalid and stands for no tint, so the image keeps its own colours.
        m_checkImageView->setTintColor(QColor());
    }
    applyCheck();
    setNeedsLayout();
}

void BVSettingsChoiceCell::setCheck(bool check) {
    m_isCheck = check;
    applyCheck();
}

// One rule for the title: medium 14 when chosen, regular 14 otherwise, on every layout pass too.
void BVSettingsChoiceCell::applyCheck() {
    m_checkImageView->setHidden(!m_isCheck);
    m_titleLabel->setFont(appFont(scaledToWidth(kChoiceTitleFont), m_isCheck ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    if (m_isCheck) {
        // The label may still carry the theme binding of its unchosen state. It is dropped first,
        // so that a theme change does not put the text colour back over the fixed one.
        kit::Theme::unbind(m_titleLabel, QStringLiteral("textColor"));
        m_titleLabel->setTextColor(GlobalPicker::themeBlueColor());
        m_iconImageView->setTintColor(GlobalPicker::themeBlueColor());
    } else if (m_look.greyWhenOff) {
        kit::Theme::unbind(m_titleLabel, QStringLiteral("textColor"));
        m_titleLabel->setTextColor(GlobalPicker::inactiveGrey());
        m_iconImageView->setTintColor(GlobalPicker::inactiveGrey());
    } else {
        kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextProminent());
    }
}

void BVSettingsChoiceCell::setCardCorners(unsigned corners) {
    contentView()->setCornerRadius(corners ? kChoiceCardRadius : 0);
    // Without corners the radius is 0 and the mask returns to all corners, so a reused cell keeps
    // no mask from its former place.
    contentView()->setMaskedCorners(corners ? corners : unsigned(kit::AllCorners));
}

void BVSettingsChoiceCell::setLineHidden(bool hidden) { m_lineView->setHidden(hidden); }

void BVSettingsChoiceCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    // x is the running left edge. At a scale of 1 the default look has no icon and the title
    // starts at 12; an icon of 20 would move it to 12 + 20 + 12 = 44.
    double x = scaledToWidth(m_look.leading);
    if (m_look.iconSize > 0) {
        const double icon = scaledToWidth(m_look.iconSize);
        m_iconImageView->setFrame(QRectF(x, midY - icon / 2, icon, icon));
        x += icon + scaledToWidth(m_look.iconGap);
    }
    const double check = scaledToWidth(kChoiceCheckSize);
    const double checkX = b.width() - scaledToWidth(m_look.checkTrailing) - check;
    m_checkImageView->setFrame(QRectF(checkX, midY - check / 2, check, check));
    // The font has to be in place before the title is measured on the next line.
    m_titleLabel->setFont(appFont(scaledToWidth(kChoiceTitleFont), m_isCheck ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    // The title ends before the check mark's place even while the mark is hidden, so choosing a
    // row does not shift that limit. In a row 343 wide, at a scale of 1, the mark starts at 343 -
    // 12 - 16 = 315 and the title gets at most 303. The lower bound of 0 prevents a negative
    // width.
    m_titleLabel->setFrame(QRectF(x, midY - title.height() / 2, std::max(0.0, std::min(title.width(), checkX - x)), title.height()));
    const double hairline = settingsHairline();
    const double inset = scaledToWidth(m_look.lineInset);
    m_lineView->setFrame(QRectF(inset, b.height() - hairline, b.width() - 2 * inset, hairline));
    // Mirroring works on finished left-to-right frames, so it comes last.
    if (isInterfaceRightToLeft()) mirrorSettingsRow(contentView(), b.width());
}

#include "moc_BVSettingsChoiceCell.cpp"
