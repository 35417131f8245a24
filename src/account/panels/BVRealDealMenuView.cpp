#include "account/panels/BVRealDealMenuView.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of a shortcut, scaled where they are used.
struct PropertyButtonStyle {
    double iconTop = 12;
    double icon = 24;
    double captionGap = 10;
    double captionInset = 6;
    double bottom = 15;
    double separatorHeight = 33;
    double captionFont = Design::captionFont;
};
constexpr PropertyButtonStyle kShortcut;

} // namespace

BVAccountPropertyButton::BVAccountPropertyButton(const QString& caption, const QString& icon, QWidget* parent)
    : kit::Button(parent), m_icon(new kit::ImageView), m_caption(new kit::Label(caption)) {
    // The drawn icons are white strokes: drawn as templates in the theme's text colour, so that
    // they show on the light card too.
    const kit::Image image = kit::Image::named(icon);
    if (!image.isNull()) m_icon->setImage(image.withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_icon, QStringLiteral("tint"), [iconView = m_icon](int index) {
        iconView->setTintColor(GlobalPicker::themeTintMenuIcon().at(index));
    });
    kit::themeTextColor(m_caption, GlobalPicker::themeTextMenuCaption());
    m_caption->setTextAlignment(kit::TextAlignment::Center);
    m_caption->setNumberOfLines(0);
    addSubview(m_icon);
    addSubview(m_caption);
}

double BVAccountPropertyButton::heightForWidth(double width) const {
    m_caption->setFont(appFont(scaledToWidth(kShortcut.captionFont), kit::FontWeight::Medium));
    const double captionWidth = std::max(0.0, width - scaledToWidth(2 * kShortcut.captionInset));
    const double caption = m_caption->sizeThatFits({captionWidth, 1e6}).height();
    return scaledToWidth(kShortcut.iconTop + kShortcut.icon + kShortcut.captionGap) + caption + scaledToWidth(kShortcut.bottom);
}

void BVAccountPropertyButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    const QRectF b = bounds();
    const double icon = scaledToWidth(kShortcut.icon);
    m_icon->setFrame({(b.width() - icon) / 2, scaledToWidth(kShortcut.iconTop), icon, icon});
    m_caption->setFont(appFont(scaledToWidth(kShortcut.captionFont), kit::FontWeight::Medium));
    const double captionWidth = std::max(0.0, b.width() - scaledToWidth(2 * kShortcut.captionInset));
    m_caption->setPreferredMaxLayoutWidth(captionWidth);
    const double captionTop = m_icon->frame().bottom() + scaledToWidth(kShortcut.captionGap);
    const double caption = std::min(m_caption->sizeThatFits({captionWidth, 1e6}).height(),
                                    std::max(0.0, b.height() - scaledToWidth(kShortcut.bottom) - captionTop));
    m_caption->setFrame({scaledToWidth(kShortcut.captionInset), captionTop, captionWidth, caption});
}

BVRealDealMenuView::BVRealDealMenuView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_detail = new BVAccountPropertyButton(sys::localized(QStringLiteral("交易明细")), QStringLiteral("transaction_details"));
    m_recharge = new BVAccountPropertyButton(sys::localized(QStringLiteral("入金记录")), QStringLiteral("recharge_history"));
    m_withdraw = new BVAccountPropertyButton(sys::localized(QStringLiteral("出金记录")), QStringLiteral("withdrawal_history"));
    m_withdraw->setTag(4);
    m_detail->setTag(2);
    m_recharge->setTag(3);
    m_firstVertical = new kit::View;
    m_secondVertical = new kit::View;
    for (kit::View* view : std::initializer_list<kit::View*>{m_detail, m_recharge, m_withdraw, m_firstVertical, m_secondVertical}) addSubview(view);
    for (kit::View* line : {m_firstVertical, m_secondVertical})
        kit::themeBackgroundColor(line, GlobalPicker::themeRowSeparator());
    QPointer<BVRealDealMenuView> weak(this);
    for (BVAccountPropertyButton* button : {m_detail, m_recharge, m_withdraw})
        button->addAction(kit::ControlEvent::TouchUpInside, [weak, button] {
            if (weak) weak->buttonAction(button);
        });
}

void BVRealDealMenuView::buttonAction(BVAccountPropertyButton* button) {
    kit::NavigationController* navigation = owningNavigationController(this);
    if (!navigation) return;
    appNavigator().open(QStringLiteral("bv://account/transaction/details?a=%1").arg(button->tag() - 1), navigation);
}

double BVRealDealMenuView::heightForWidth(double width) const {
    double height = 0;
    for (BVAccountPropertyButton* button : {m_withdraw, m_detail, m_recharge}) height = std::max(height, button->heightForWidth(width / 3));
    return height;
}

void BVRealDealMenuView::layoutSubviews() {
    const QRectF b = bounds();
    const double third = b.width() / 3;
    // Withdrawals lead, deposits trail: mirrored under a right-to-left interface.
    const bool rtl = isInterfaceRightToLeft();
    m_withdraw->setFrame({rtl ? b.width() - third : 0, 0, third, b.height()});
    m_detail->setFrame({third, 0, third, b.height()});
    m_recharge->setFrame({rtl ? 0 : b.width() - third, 0, third, b.height()});
    const double line = scaledToWidth(kShortcut.separatorHeight);
    const double top = b.height() - scaledToWidth(kShortcut.bottom) - line;
    m_firstVertical->setFrame({third - hairlineWidth() / 2, top, hairlineWidth(), line});
    m_secondVertical->setFrame({2 * third - hairlineWidth() / 2, top, hairlineWidth(), line});
}

#include "moc_BVRealDealMenuView.cpp"
