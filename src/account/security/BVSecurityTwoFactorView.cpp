#include "account/security/BVSecurityTwoFactorView.h"

#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVSecurityRowParts.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVSecurityArrow.h"
#include "foundation/palette/TextColors.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

using BVSecurityRowParts::mirrored;
using BVSecurityRowParts::rowTitle;

namespace {

// Design lengths of the two-step row, scaled to the screen's width.
struct TwoFactorRowStyle {
    double textInset = 16;      // the texts from the row's leading side
    double textTop = 12;
    double textBottom = 12;
    double subtitleGap = 4;     // the explanation under the title
    double arrowInset = 12;     // the arrow from the row's trailing side
    double arrowSide = 12;
    double arrowGap = 8;        // at least this between the texts and the arrow
    double titleFont = Design::bodyFont;
    double subtitleFont = Design::captionFont;
};
constexpr TwoFactorRowStyle kTwoFactorRow;
constexpr double kTwoFactorRowRadius = 14;  // not scaled

} // namespace

BVSecurityTwoFactorView::BVSecurityTwoFactorView(QWidget* parent)
    : kit::Button(parent), m_title(rowTitle(sys::localized(QStringLiteral("双重验证")))),
      m_subTitle(rowTitle(sys::localized(QStringLiteral("登录时需要验证身份")))), m_arrow(makeSecurityArrow()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kTwoFactorRowRadius);
    setClipsToBounds(true);
    kit::themeTextColor(m_subTitle, GlobalPicker::themeTextFaded());
    m_subTitle->setNumberOfLines(0);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_subTitle, m_arrow}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
}

double BVSecurityTwoFactorView::heightForWidth(double width) const {
    m_title->setFont(appFont(scaledToWidth(kTwoFactorRow.titleFont), kit::FontWeight::Medium));
    m_subTitle->setFont(appFont(scaledToWidth(kTwoFactorRow.subtitleFont)));
    const double textWidth = width - scaledToWidth(kTwoFactorRow.textInset) - scaledToWidth(kTwoFactorRow.arrowInset + kTwoFactorRow.arrowSide + kTwoFactorRow.arrowGap);
    return scaledToWidth(kTwoFactorRow.textTop) + m_title->intrinsicContentSize().height() + scaledToWidth(kTwoFactorRow.subtitleGap) +
           m_subTitle->sizeThatFits({textWidth, 1e6}).height() + scaledToWidth(kTwoFactorRow.textBottom);
}

void BVSecurityTwoFactorView::layoutSubviews() {
    kit::Button::layoutSubviews();
    heightForWidth(bounds().width());
    const double w = bounds().width(), h = bounds().height();
    const double arrow = scaledToWidth(kTwoFactorRow.arrowSide);
    const double textWidth = w - scaledToWidth(kTwoFactorRow.textInset) - scaledToWidth(kTwoFactorRow.arrowInset + kTwoFactorRow.arrowSide + kTwoFactorRow.arrowGap);
    const QSizeF title = m_title->intrinsicContentSize();
    m_title->setFrame(mirrored({scaledToWidth(kTwoFactorRow.textInset), scaledToWidth(kTwoFactorRow.textTop), std::min(title.width(), textWidth), title.height()}, w));
    const double subTop = scaledToWidth(kTwoFactorRow.textTop) + title.height() + scaledToWidth(kTwoFactorRow.subtitleGap);
    m_subTitle->setFrame(mirrored({scaledToWidth(kTwoFactorRow.textInset), subTop, textWidth, m_subTitle->sizeThatFits({textWidth, 1e6}).height()}, w));
    m_arrow->setFrame(mirrored({w - scaledToWidth(kTwoFactorRow.arrowInset) - arrow, (h - arrow) / 2, arrow, arrow}, w));
}

#include "moc_BVSecurityTwoFactorView.cpp"
