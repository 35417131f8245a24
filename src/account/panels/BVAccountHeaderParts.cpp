/*
 * Builds the parts of the account header and the footer: the withdraw and deposit buttons, the
 * identity check notice and the buttons that switch between the real and demo accounts. The first
 * two parts subscribe to the user record and keep its isRealName string, which decides where a tap
 * leads and, in the notice, which texts are shown. The switch buttons only emit on a subject and
 * leave the switching to its subscribers. Frames are worked out left to right in scaled design
 * lengths, and those that aren't symmetric are mirrored by one helper.
 */
#include "account/panels/BVAccountHeaderParts.h"

#include "shared/panels/BVAccountPayoutButton.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "account/palette/AccountPalette.h"
#include "foundation/records/BVUserModel.h"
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

#include <QPointer>
#include <algorithm>

namespace {

double ps(double v) { return scaledToWidth(v); }
constexpr double kFooterMinimumWidth = 200;  // not scaled

// In a width of 340, a frame at x 10 that is 14 wide moves to 340 - 10 - 14 = 316 right to left,
// keeping its distance of 10 from the leading edge.
QRectF leading(QRectF frame, double width) {
    if (isInterfaceRightToLeft()) frame.moveLeft(width - frame.x() - frame.width());
    return frame;
}

} // namespace

BVAccountRealPayoutsView::BVAccountRealPayoutsView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent) : kit::View(parent) {
    m_payout = new BVAccountPayoutButton;
    m_deposit = new BVAccountDepositButton;
    addSubview(m_payout);
    addSubview(m_deposit);
    QPointer<BVAccountRealPayoutsView> weak(this);
    m_payout->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->withdrawAction();
    });
    m_deposit->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->depositAction();
    });
    user.subscribe([weak](const std::optional<BVUserModel>& user) {
        // An emission without a user is ignored, so the last known state stays in force.
        if (weak && user) weak->m_isRealName = user->isRealName;
    }).disposed(objectDisposeBag(this));
}

void BVAccountRealPayoutsView::withdrawAction() {
    fundsAction(QStringLiteral("bv://account/withdraw/funds"), sys::localized(QStringLiteral("请先完成身份验证，再申请出金")));
}

void BVAccountRealPayoutsView::depositAction() {
    fundsAction(QStringLiteral("bv://account/deposit"), sys::localized(QStringLiteral("请先完成身份验证，才能入金交易")));
}

// Both buttons come through here and differ only in the route and the tip. Only the state "1"
// opens the route; any other value, an empty one included, brings up the sheet with the tip, which
// can lead on to verification. Without an owning controller there is nothing to present on, so the
// tap does nothing.
void BVAccountRealPayoutsView::fundsAction(const QString& route, const QString& tip) {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    // Held weakly because the sheet's completion runs later, when the navigation controller may be
    // gone.
    QPointer<kit::NavigationController> navigation(owner->navigationController());
    if (m_isRealName == QLatin1String("1")) {
        if (navigation) appNavigator().open(route, navigation);
        return;
    }
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = tip;
    // The state when the user continues: the record may have changed while the sheet was up, and a
    // view gone by then leads to the status screen.
    QPointer<BVAccountRealPayoutsView> weak(this);
    sheet->completion = [navigation, weak] {
        if (navigation) BVVerificationRoutes::openForStatus(navigation, weak ? weak->m_isRealName : QString());
    };
    // Presented last, once the tip and the completion are in place.
    presentPanModal(owner, sheet);
}

void BVAccountRealPayoutsView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    // The halves share a middle gap of 7 + 7. At scale 1 in a width of 360, withdraw runs from 14
    // to 173 and deposit from 187 to 346; right to left they trade places.
    m_payout->setFrame(leading({ps(14), ps(16), w / 2 - ps(7) - ps(14), ps(42)}, w));
    m_deposit->setFrame(leading({w / 2 + ps(7), ps(16), w / 2 - ps(7) - ps(14), ps(42)}, w));
}

BVAccountVerificationView::BVAccountVerificationView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundVerify());
    setCornerRadius(8);
    setClipsToBounds(true);
    m_image = new kit::ImageView(kit::Image::named(QStringLiteral("mine_authen")));
    m_tip = new kit::Label;
    m_tip->setTextColor(GlobalPicker::navChangeRed());
    m_tip->setNumberOfLines(0);
    m_trigger = new kit::Label;
    m_trigger->setTextColor(GlobalPicker::navChangeRed());
    m_trigger->setBackgroundColor(GlobalPicker::highlightOrangeFill());
    m_trigger->setTextAlignment(kit::TextAlignment::Center);
    m_trigger->setCornerRadius(6);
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
    user.subscribe([weak](const std::optional<BVUserModel>& user) {
        if (weak && user) weak->configure(user->isRealName);
    }).disposed(objectDisposeBag(this));
}

// Picks the texts from the state: "0" shows the general tip with 审核中, "3" the same tip with 立即认证,
// and any other value the not-passed tip with 重新认证. The state is kept for the next tap, and a
// layout is requested because the new texts can change the tip's height and the capsule's width.
void BVAccountVerificationView::configure(const QString& isRealName) {
    m_isRealName = isRealName;
    const bool rejected = isRealName != QLatin1String("0") && isRealName != QLatin1String("3");
    m_tip->setText(sys::localized(rejected ? QStringLiteral("很遗憾，您的身份认证未通过，重新认证即可入金交易投资全球")
                                           : QStringLiteral("完成身份认证即可入金交易，投资全球")));
    m_trigger->setText(sys::localized(isRealName == QLatin1String("0")   ? QStringLiteral("审核中")
                                      : isRealName == QLatin1String("3") ? QStringLiteral("立即认证")
                                                                         : QStringLiteral("重新认证")));
    setNeedsLayout();
}

void BVAccountVerificationView::tapTrigger() {
    // Outside a navigation controller the tap has no effect.
    if (kit::NavigationController* navigation = owningNavigationController(this)) BVVerificationRoutes::openForRealName(navigation, m_isRealName);
}

// Gives the height that layoutSubviews fills, so the paddings, the fonts and the tip's width must
// stay the same in both. At scale 1 a tip 30 high and a trigger text 14 high give 10 + 30 + 6 + 14
// + 10 + 10 = 80: the capsule spans 46 to 70, with 10 left below it.
double BVAccountVerificationView::heightForWidth(double width) const {
    // The fonts are set before measuring, since this can be called before the first layout has set
    // them.
    m_tip->setFont(appFont(ps(12)));
    m_trigger->setFont(appFont(ps(12), kit::FontWeight::Medium));
    const double tip = m_tip->sizeThatFits({std::max(0.0, width - ps(38)), 10000}).height();
    return ps(10) + tip + ps(6) + m_trigger->intrinsicContentSize().height() + ps(10) + ps(10);
}

void BVAccountVerificationView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    m_tip->setFont(appFont(ps(12)));
    m_trigger->setFont(appFont(ps(12), kit::FontWeight::Medium));
    // 38 is the tip's start at 28, clear of the icon, plus 10 on the trailing side.
    const double tipWidth = std::max(0.0, w - ps(38));
    const double tipHeight = m_tip->sizeThatFits({tipWidth, 10000}).height();
    m_image->setFrame(leading({ps(10), ps(10), ps(14), ps(14)}, w));
    m_tip->setFrame(leading({ps(28), ps(10), tipWidth, tipHeight}, w));
    const QSizeF text = m_trigger->intrinsicContentSize();
    const double triggerWidth = text.width() + ps(24);
    // The capsule hugs its text, with 12 on each side, and sits at the trailing edge. At scale 1
    // in a width of 340, a text 56 wide makes it 80 wide at x 250, or at x 10 right to left.
    m_trigger->setFrame(leading({w - ps(10) - triggerWidth, ps(10) + tipHeight + ps(6), triggerWidth, text.height() + ps(10)}, w));
}

BVDemoDealMenuView::BVDemoDealMenuView(QWidget* parent) : kit::View(parent) {
    m_button = new kit::Button(sys::localized(QStringLiteral("切换到真实账户")));
    m_button->setTitleColor(GlobalPicker::textOnAccent());
    m_button->setClipsToBounds(true);
    // The gradient of the withdraw button, under the title, following the theme.
    m_bgLayer = new kit::GradientView;
    // The gradient covers the whole button, so it must not take the touches meant for it.
    m_bgLayer->setUserInteractionEnabled(false);
    m_bgLayer->setLocations({0, 0.99});
    m_bgLayer->setStartPoint({-0.03, 0.13});
    m_bgLayer->setEndPoint({0.73, 0.73});
    // Index 0 puts the gradient beneath the button's other subviews; higher up it could cover the
    // title.
    m_button->insertSubview(m_bgLayer, 0);
    QPointer<kit::GradientView> layer(m_bgLayer);
    kit::Theme::bind(m_bgLayer, QStringLiteral("demoMenuGradient"), [layer](int index) {
        if (!layer) return;
        if (index == 0) layer->setColors({GlobalPicker::payoutGradientStart(), GlobalPicker::payoutGradientEnd()});
        else layer->setColors({GlobalPicker::payoutShadowStart(), GlobalPicker::payoutShadowEnd()});
    });
    m_title = new kit::Label(sys::localized(QStringLiteral("更多服务")));
    kit::themeTextColor(m_title, GlobalPicker::themeTextSoft());
    addSubview(m_button);
    addSubview(m_title);
    // The action captures its own copy of the subject, not this view, so it reads no member when
    // it fires.
    const auto subject = switchToRealTrigger;
    m_button->addAction(kit::ControlEvent::TouchUpInside, [subject] { subject.onNext(rx::Unit()); });
}

void BVDemoDealMenuView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    m_button->titleLabel()->setFont(appFont(ps(16), kit::FontWeight::Semibold));
    // Half of the button's height of 42, which makes its ends semicircles; the gradient below
    // needs the same radius to match.
    m_button->setCornerRadius(ps(21));
    m_button->setFrame({0, ps(16), w, ps(42)});
    // Follows the button's frame because it reads the bounds that the frame has just set.
    m_bgLayer->setFrame(m_button->bounds());
    m_bgLayer->setCornerRadius(ps(21));
    m_title->setFont(appFont(ps(15), kit::FontWeight::Semibold));
    const QSizeF title = m_title->intrinsicContentSize();
    // Anchored to the bottom: at scale 1 in a view 100 high, a title 18 high starts at 100 - 14 -
    // 18 = 68, whatever the button above takes.
    m_title->setFrame(leading({ps(6), bounds().height() - ps(14) - title.height(), title.width(), title.height()}, w));
}

BVAccountFooterView::BVAccountFooterView(QWidget* parent) : kit::View(parent) {
    m_button = new kit::Button(sys::localized(QStringLiteral("切换到模拟账户")));
    kit::themeTitleColor(m_button, GlobalPicker::themeTextPrimary());
    kit::themeBackgroundColor(m_button, GlobalPicker::themeBackgroundElevated());
    m_button->setClipsToBounds(true);
    addSubview(m_button);
    const auto subject = switchToDemoTrigger;
    m_button->addAction(kit::ControlEvent::TouchUpInside, [subject] { subject.onNext(rx::Unit()); });
}

void BVAccountFooterView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    m_button->titleLabel()->setFont(appFont(ps(14), kit::FontWeight::Medium));
    m_button->setCornerRadius(10);
    // 14 from each side, but never narrower than 200: on a narrow screen the sides give way.
    const double width = std::max(kFooterMinimumWidth, w - 2 * ps(14));
    // At scale 1 a width of 360 gives a button 332 wide at x 14, while a width of 210 gives the
    // minimum of 200 at x 5. The view's height includes the tab bar, so that is taken off along
    // with the gap; a view too short for both leaves the button with a height of 0.
    m_button->setFrame({(w - width) / 2, 0, width, std::max(0.0, bounds().height() - ps(12) - tabBarTotalHeight())});
}

#include "moc_BVAccountHeaderParts.cpp"
