#include "account/invite/BVInviteRewardsAllView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {
double allScaled(double v) { return scaledToWidth(v); }
} // namespace

BVInviteRewardsAllButton::BVInviteRewardsAllButton(QWidget* parent)
    : kit::Button(parent), m_valueLabel(new kit::Label), m_bottomLabel(new kit::Label), m_iconImageView(new kit::ImageView) {
    kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    kit::themeTextColor(m_bottomLabel, GlobalPicker::themeTextPrimary());
    m_bottomLabel->setAlpha(0.7);
    m_iconImageView->setImage(kit::Image::named(QStringLiteral("arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_iconImageView, QStringLiteral("inviteArrow"), [icon = QPointer<kit::ImageView>(m_iconImageView)](int index) {
        if (icon) icon->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    m_iconImageView->setAlpha(0.7);
    // The arrow's direction is decided once, when it is made.
    if (isInterfaceRightToLeft()) m_iconImageView->setScale(-1);
    for (kit::View* v : std::initializer_list<kit::View*>{m_valueLabel, m_bottomLabel, m_iconImageView}) addSubview(v);
}

void BVInviteRewardsAllButton::setValue(const QString& value) {
    m_valueLabel->setText(value);
    setNeedsLayout();
}

void BVInviteRewardsAllButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    const QRectF b = bounds();
    m_valueLabel->setFont(appFont(allScaled(15), kit::FontWeight::Semibold));
    m_bottomLabel->setFont(appFont(allScaled(14), kit::FontWeight::Medium));
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    m_valueLabel->setFrame({(b.width() - value.width()) / 2, allScaled(20), value.width(), value.height()});
    const QSizeF caption = m_bottomLabel->intrinsicContentSize();
    const double captionY = b.height() - allScaled(20) - caption.height();
    m_bottomLabel->setFrame({(b.width() - caption.width()) / 2, captionY, caption.width(), caption.height()});
    const double icon = allScaled(10);
    const double iconX = isRightToLeft() ? (b.width() - caption.width()) / 2 - allScaled(4) - icon : (b.width() + caption.width()) / 2 + allScaled(4);
    m_iconImageView->setFrame({iconX, captionY + (caption.height() - icon) / 2, icon, icon});
}

BVInviteRewardsAllView::BVInviteRewardsAllView(QWidget* parent)
    : kit::View(parent), m_leftButton(new BVInviteRewardsAllButton), m_rightButton(new BVInviteRewardsAllButton), m_lineView(new kit::View) {
    setClipsToBounds(true);
    setCornerRadius(14);
    kit::themeBackgroundColor(this, GlobalPicker::themeInviteRow());
    m_leftButton->bottomLabel()->setText(sys::localized(QStringLiteral("邀请人数")));
    m_rightButton->bottomLabel()->setText(sys::localized(QStringLiteral("明细")));
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeTextPrimary());
    m_lineView->setAlpha(0.2);
    for (kit::View* v : std::initializer_list<kit::View*>{m_leftButton, m_rightButton, m_lineView}) addSubview(v);
}

void BVInviteRewardsAllView::setPeople(const std::optional<QString>& people) {
    m_leftButton->setValue(people.value_or(QStringLiteral("0")) + sys::localized(QStringLiteral("人")));
}

void BVInviteRewardsAllView::setMoney(const std::optional<QString>& money) {
    m_rightButton->setValue(QStringLiteral("$") + formattedDecimal(money.value_or(QStringLiteral("0.00")), 2));
}

void BVInviteRewardsAllView::layoutSubviews() {
    const QRectF b = bounds();
    const double half = b.width() / 2;
    const bool rtl = isRightToLeft();
    m_leftButton->setFrame({rtl ? half : 0, 0, half, b.height()});
    m_rightButton->setFrame({rtl ? 0 : half, 0, half, b.height()});
    m_lineView->setFrame({half - 0.25, allScaled(22), 0.5, std::max(0.0, b.height() - 2 * allScaled(22))});
}

#include "moc_BVInviteRewardsAllView.cpp"
