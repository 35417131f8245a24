#include "account/security/BVSecurityTwoFactorView.h"

#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVSecurityRowParts.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "base/AppFont.h"
#include "base/BVAlertView.h"
#include "base/ButtonLayout.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/widgets/BVSecurityArrow.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/records/BVUserModel.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

using BVSecurityRowParts::mirrored;
using BVSecurityRowParts::rowTitle;

BVSecurityTwoFactorView::BVSecurityTwoFactorView(QWidget* parent)
    : kit::Button(parent), m_title(rowTitle(sys::localized(QStringLiteral("双重验证")))),
      m_subTitle(rowTitle(sys::localized(QStringLiteral("登录时需要验证身份")))), m_arrow(makeSecurityArrow()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(14);
    setClipsToBounds(true);
    m_subTitle->setAlpha(0.5);
    m_subTitle->setNumberOfLines(0);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_subTitle, m_arrow}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
}

double BVSecurityTwoFactorView::heightForWidth(double width) const {
    m_title->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    m_subTitle->setFont(appFont(scaledToWidth(12)));
    const double textWidth = width - scaledToWidth(16) - scaledToWidth(12 + 12 + 8);
    return scaledToWidth(12) + m_title->intrinsicContentSize().height() + scaledToWidth(4) +
           m_subTitle->sizeThatFits({textWidth, 1e6}).height() + scaledToWidth(12);
}

void BVSecurityTwoFactorView::layoutSubviews() {
    kit::Button::layoutSubviews();
    heightForWidth(bounds().width());
    const double w = bounds().width(), h = bounds().height();
    const double arrow = scaledToWidth(12);
    const double textWidth = w - scaledToWidth(16) - scaledToWidth(12 + 12 + 8);
    const QSizeF title = m_title->intrinsicContentSize();
    m_title->setFrame(mirrored({scaledToWidth(16), scaledToWidth(12), std::min(title.width(), textWidth), title.height()}, w));
    const double subTop = scaledToWidth(12) + title.height() + scaledToWidth(4);
    m_subTitle->setFrame(mirrored({scaledToWidth(16), subTop, textWidth, m_subTitle->sizeThatFits({textWidth, 1e6}).height()}, w));
    m_arrow->setFrame(mirrored({w - scaledToWidth(12) - arrow, (h - arrow) / 2, arrow, arrow}, w));
}

#include "moc_BVSecurityTwoFactorView.cpp"
