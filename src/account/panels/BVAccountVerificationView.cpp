/*
 * Shows what the user's verification state means and passes a tap on to the verification routes. A
 * record's state string enters through configure, which keeps it for tapTrigger and picks the tip
 * and the capsule's text from it. heightForWidth and layoutSubviews measure with the same fonts,
 * tip width and vertical gaps, so a change to one has to be made in the other as well.
 */
#include "account/panels/BVAccountVerificationView.h"

#include "base/display/DesignValues.h"
#include "shared/panels/BVAccountPayoutButton.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "account/palette/AccountPalette.h"
#include "account/panels/BVAccountHeaderLayout.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"

#include <QPointer>
#include <algorithm>

using BVAccountHeaderLayout::leading;

namespace {

// Design lengths of the identity prompt on the account header, scaled to the screen's width.
struct VerificationStyle {
    double inset = 10;                // the icon, the tip and the button from the prompt's edges
    double iconSide = 14;
    double tipLeading = 28;           // the tip after the icon
    // tipLeading plus inset, 28 + 10, so the tip ends as far from the trailing edge as the icon
    // starts from the leading one.
    double tipRoom = 38;              // the tip leaves this of the prompt's width
    double triggerGap = 6;            // the button under the tip
    double triggerPadding = 10;       // the button's height besides its text
    // The text is centred, so 12 of this falls on either side.
    double triggerWidthPadding = 24;  // its width besides its text
    double textFont = Design::captionFont;
};
constexpr VerificationStyle kVerification;
// Not scaled.
constexpr double kVerificationRadius = 8;
constexpr double kVerificationTriggerRadius = 6;

} // namespace

BVAccountVerificationView::BVAccountVerificationView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundVerifyPanel());
    setCornerRadius(kVerificationRadius);
    setClipsToBounds(true);
    m_image = new kit::ImageView(kit::Image::named(QStringLiteral("mine_authen")));
    m_tip = new kit::Label;
    m_tip->setTextColor(GlobalPicker::navChangeRed());
    // No line limit: the tip wraps, which is why the panel's height depends on its width.
    m_tip->setNumberOfLines(0);
    m_trigger = new kit::Label;
    m_trigger->setTextColor(GlobalPicker::navChangeRed());
    m_trigger->setBackgroundColor(GlobalPicker::highlightOrangeFill());
    m_trigger->setTextAlignment(kit::TextAlignment::Center);
    m_trigger->setCornerRadius(kVerificationTriggerRadius);
    m_trigger->setClipsToBounds(true);
    m_trigger->setUserInteractionEnabled(true);  // a label takes no touches of itself: the capsule does
    addSubview(m_image);
    addSubview(m_tip);
    addSubview(m_trigger);
    QPointer<BVAccountVerificationView> weak(this);
    auto* tap = new kit::TapGestureRecognizer(m_trigger);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->tapTrigger();
    });
    m_trigger->addGestureRecognizer(tap);
    // Only isRealName is used. An absent record is skipped, so the last state stays on show and
    // tappable.
    user.subscribe([weak](const std::optional<BVUserModel>& user) {
        if (weak && user) weak->configure(user->isRealName);
    }).disposed(objectDisposeBag(this));
}

void BVAccountVerificationView::configure(const QString& isRealName) {
    m_isRealName = isRealName;
    // Everything but "0" and "3" lands here, an empty text included. "2", for example, gives the
    // rejection tip and the "重新认证" capsule, while "0" and "3" share the other tip and differ only
    // in the capsule.
    const bool rejected = isRealName != QLatin1String("0") && isRealName != QLatin1String("3");
    m_tip->setText(sys::localized(rejected ? QStringLiteral("很遗憾，您的身份认证未通过，重新认证即可入金交易投资全球")
                                           : QStringLiteral("完成身份认证即可入金交易，投资全球")));
    m_trigger->setText(sys::localized(isRealName == QLatin1String("0")   ? QStringLiteral("审核中")
                                      : isRealName == QLatin1String("3") ? QStringLiteral("立即认证")
                                                                         : QStringLiteral("重新认证")));
    setNeedsLayout();
}

// The stored state is passed on as it came. The capsule is not disabled during a review, so "0"
// reaches the route too.
void BVAccountVerificationView::tapTrigger() {
    if (!m_isRealName) return;
    if (kit::NavigationController* navigation = owningNavigationController(this)) BVVerificationRoutes::openForRealName(navigation, *m_isRealName);
}

// Sets the fonts itself because it may be asked before the first layout, when the labels do not
// have them yet. At a scale of 1, a tip 30 high and a capsule text 15 high give 10 + 30 + 6 + 15 +
// 10 + 10 = 81.
double BVAccountVerificationView::heightForWidth(double width) const {
    m_tip->setFont(appFont(scaledToWidth(kVerification.textFont)));
    m_trigger->setFont(appFont(scaledToWidth(kVerification.textFont), kit::FontWeight::Medium));
    // 10000 stands for no height limit, so the tip reports the full height of its wrapped lines.
    const double tip = m_tip->sizeThatFits({std::max(0.0, width - scaledToWidth(kVerification.tipRoom)), 10000}).height();
    return scaledToWidth(kVerification.inset) + tip + scaledToWidth(kVerification.triggerGap) + m_trigger->intrinsicContentSize().height() + scaledToWidth(kVerification.triggerPadding) + scaledToWidth(kVerification.inset);
}

void BVAccountVerificationView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    m_tip->setFont(appFont(scaledToWidth(kVerification.textFont)));
    m_trigger->setFont(appFont(scaledToWidth(kVerification.textFont), kit::FontWeight::Medium));
    // Must match the width used in heightForWidth. A narrower tip here could wrap into more lines
    // and push the capsule past the bottom edge, where the panel clips it.
    const double tipWidth = std::max(0.0, w - scaledToWidth(kVerification.tipRoom));
    const double tipHeight = m_tip->sizeThatFits({tipWidth, 10000}).height();
    m_image->setFrame(leading({scaledToWidth(kVerification.inset), scaledToWidth(kVerification.inset), scaledToWidth(kVerification.iconSide), scaledToWidth(kVerification.iconSide)}, w));
    m_tip->setFrame(leading({scaledToWidth(kVerification.tipLeading), scaledToWidth(kVerification.inset), tipWidth, tipHeight}, w));
    const QSizeF text = m_trigger->intrinsicContentSize();
    const double triggerWidth = text.width() + scaledToWidth(kVerification.triggerWidthPadding);
    // The capsule hugs the trailing edge: in a panel 345 wide, a text of 48 gives a width of 48 +
    // 24 = 72 and an x of 345 - 10 - 72 = 263 before leading mirrors it. Below it remains the
    // bottom inset that heightForWidth counted.
    m_trigger->setFrame(leading({w - scaledToWidth(kVerification.inset) - triggerWidth, scaledToWidth(kVerification.inset) + tipHeight + scaledToWidth(kVerification.triggerGap), triggerWidth, text.height() + scaledToWidth(kVerification.triggerPadding)}, w));
}

#include "moc_BVAccountVerificationView.cpp"
