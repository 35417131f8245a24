/*
 * Shows a tinted banner with a close button, a message and an enable button, and passes both taps
 * to its delegate. The constructor builds the views through setupUI before it connects the taps,
 * since the buttons do not exist earlier. The banner does not hide itself or open anything:
 * without a delegate both taps do nothing.
 */
#include "trade/alerts/page/BVPermissionDeniedView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// Design lengths of the push-notification banner, scaled to the screen width where used.
struct PermissionBannerStyle {
    double enableRadius = 10;
    double closeLeading = 6;
    double closeSide = 14;
    // Split over both sides of the title: at scale 1 a title 30 wide gives a button 62 wide, with
    // 16 on each side.
    double enablePadding = 32;       // added to the enable button's title width
    double enableTrailing = 8;
    double enableHeight = 20;
    double titleGap = 4;             // between the title and either button
    double titleVertical = 8;
    double buttonFont = 10;          // the enable button's title
    double titleFont = 11;
};
constexpr PermissionBannerStyle kPermissionBanner{};

// Unscaled: the banner's corner radius and how far round the close button a touch still takes it.
constexpr double kPermissionBannerRadius = 4;
constexpr double kCloseHitInset = 7;

} // namespace

BVPermissionDeniedView::BVPermissionDeniedView(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kPermissionBannerRadius);
    setBackgroundColor(GlobalPicker::accentTintFill());
    setupUI();
    m_closeButton->tap()
        .subscribe([this](const rx::Unit&) {
            if (!delegate) return;
            // The delegate is called inside the animation block, so the layout changes it makes
            // there can run over 0.3 seconds. It is checked again inside because the block has its
            // own moment of running.
            kit::animate(0.3, [this] {
                if (delegate) delegate->permissionDeniedViewDidClose();
            });
        })
        .disposed(objectDisposeBag(this));
    m_enableButton->tap()
        .subscribe([this](const rx::Unit&) {
            if (delegate) delegate->permissionDeniedViewDidEnable();
        })
        .disposed(objectDisposeBag(this));
}

void BVPermissionDeniedView::setupUI() {
    m_closeButton = new kit::Button;
    // At scale 1 the 14 wide icon takes touches over 14 + 7 + 7 = 28 each way. The inset stays 7
    // on every screen, while the icon itself scales.
    setHitAreaInsets(m_closeButton, {kCloseHitInset, kCloseHitInset, kCloseHitInset, kCloseHitInset});
    // Template rendering uses only the image's shape, so the tint set next decides its colour.
    m_closeButton->setBackgroundImage(kit::Image::named(QStringLiteral("country_close")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_closeButton->setTintColor(GlobalPicker::themeBlueColor());
    m_enableButton = new kit::Button(sys::localized(QStringLiteral("去开启")));
    m_enableButton->setTitleColor(GlobalPicker::textOnAccent());
    // Kept in a variable because the width below is measured with it; a different font on the
    // label would make that width wrong.
    const QFont small = appFont(scaledToWidth(kPermissionBanner.buttonFont));
    m_enableButton->titleLabel()->setFont(small);
    m_enableButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_enableButton->setClipsToBounds(true);
    // Half of the button's height of 20, both scaled alike, so the ends are full half circles.
    m_enableButton->setCornerRadius(scaledToWidth(kPermissionBanner.enableRadius));
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("您已开启邮件通知，但未开启推送通知")));
    m_titleLabel->setFont(appFont(scaledToWidth(kPermissionBanner.titleFont)));
    m_titleLabel->setTextColor(GlobalPicker::themeBlueColor());
    m_titleLabel->setNumberOfLines(0);
    addSubview(m_closeButton);
    addSubview(m_enableButton);
    addSubview(m_titleLabel);
    m_closeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPermissionBanner.closeLeading));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kPermissionBanner.closeSide));
    });
    // Measured from the title the button actually holds, so a longer translation widens the button
    // and narrows the message.
    const double enableWidth = QFontMetricsF(small).horizontalAdvance(m_enableButton->title()) + scaledToWidth(kPermissionBanner.enablePadding);
    m_enableButton->makeConstraints([enableWidth](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPermissionBanner.enableTrailing));
        make.centerY().equalToSuperview();
        make.width().equalTo(enableWidth);
        make.height().equalTo(scaledToWidth(kPermissionBanner.enableHeight));
    });
    // Tied to the banner at top and bottom, so the wrapped message can set the banner's height
    // when nothing else does: text 28 high at scale 1 gives 8 + 28 + 8 = 44. The buttons are only
    // centred and add nothing to that height. Both must already be in the banner, as the message's
    // sides hang from them.
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_closeButton->anchors().trailing()).offset(scaledToWidth(kPermissionBanner.titleGap));
        make.trailing().equalTo(m_enableButton->anchors().leading()).offset(-scaledToWidth(kPermissionBanner.titleGap));
        make.top().equalToSuperview().offset(scaledToWidth(kPermissionBanner.titleVertical));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kPermissionBanner.titleVertical));
    });
}

#include "moc_BVPermissionDeniedView.cpp"
