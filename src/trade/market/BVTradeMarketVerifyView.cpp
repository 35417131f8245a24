/*
 * Draws a one-row banner of icon, wrapping text and arrow whose text and tap target depend on the
 * user's identity state. follow() subscribes to that state and stores each value that arrives; the
 * tap handler set up in the constructor reads the stored value when the tap happens. Every new
 * text also calls onHeightChange, upon which the host can ask fittingHeight() for the room the
 * banner now needs. The view does not set its own height.
 */
#include "trade/market/BVTradeMarketVerifyView.h"

#include "base/display/DesignValues.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/text/AppFont.h"
#include "base/screen/OwningViewController.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/market/BVMarketListActions.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the verification banner, scaled to the screen width where used.
struct VerifyBannerStyle {
    double sideInset = 10;     // the card icon from the leading edge, the arrow from the trailing one
    double iconSize = 14;
    double arrowSize = 8;
    double textFont = Design::captionFont;
    double textGap = 4;        // between the text and the icon, and before the arrow
    double textInset = 10;     // the text from the top and from the bottom
};
constexpr VerifyBannerStyle kVerifyBanner{};

} // namespace

// The subscription and the last state received, empty until the first one comes. The view owns one
// instance for its whole life and never replaces it, which keeps the raw pointers held by the tap
// and subscription lambdas valid.
struct BVTradeMarketVerifyView::Follow {
    rx::DisposeBag bag;
    std::optional<QString> isRealName;
};

// Only "2" gives the failure text; any other value, "0" or an unknown one included, gives the
// invitation.
QString BVTradeMarketVerifyView::text(const QString& isRealName) {
    return sys::localized(isRealName == QLatin1String("2") ? QStringLiteral("身份认证未通过，请重新认证")
                                                           : QStringLiteral("完成身份认证即可入金交易，投资全球"));
}

BVTradeMarketVerifyView::BVTradeMarketVerifyView(QWidget* parent)
    : kit::View(parent), m_titleLabel(new kit::Label), m_follow(std::make_unique<Follow>()) {
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundVerify());
    const kit::ColorPicker tint = GlobalPicker::themeTintVerify();
    // Template images are drawn in the tint colour, which lets the icon and the arrow follow the
    // theme together with the text.
    const auto templated = [](const char* name) {
        return kit::Image::named(QString::fromLatin1(name)).withRenderingMode(kit::Image::RenderingMode::Template);
    };
    auto* icon = new kit::ImageView(templated("trade_card"));
    addSubview(icon);
    icon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kVerifyBanner.sideInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kVerifyBanner.iconSize));
    });
    m_titleLabel->setFont(appFont(scaledToWidth(kVerifyBanner.textFont)));
    kit::themeTextColor(m_titleLabel, tint);
    addSubview(m_titleLabel);
    // The arrow points the way the text reads.
    const kit::Image forward = templated("security_arrow_right");
    auto* arrow = new kit::ImageView(isInterfaceRightToLeft() ? forward.horizontallyFlipped() : forward);
    m_arrowImageView = arrow;
    addSubview(arrow);
    for (kit::ImageView* view : {icon, arrow})
        kit::themeTintColor(view, tint);
    arrow->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kVerifyBanner.sideInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kVerifyBanner.arrowSize));
    });
    // The text wraps within the room between the icon and the arrow; the banner is as tall as it.
    m_titleLabel->setNumberOfLines(0);
    // The same width that fittingHeight() measures with; if the two differed, the text could wrap
    // into more lines than the banner has room for.
    m_titleLabel->setPreferredMaxLayoutWidth(textWidth());
    m_titleLabel->makeConstraints([icon, arrow](kit::ConstraintMaker& make) {
        make.leading().equalTo(icon->anchors().trailing()).offset(scaledToWidth(kVerifyBanner.textGap));
        make.trailing().equalTo(arrow->anchors().leading()).offset(-scaledToWidth(kVerifyBanner.textGap));
        make.centerY().equalToSuperview();
    });
    Follow* follow = m_follow.get();
    auto* tap = new kit::TapGestureRecognizer;
    // Nothing to open before a signed-in user's state has come.
    tap->addAction([this, follow](kit::GestureRecognizer*) {
        if (!follow->isRealName) return;
        // A view that is in no controller ignores the tap. An owner without a navigation
        // controller is passed on itself.
        if (kit::ViewController* owner = owningViewController(this))
            BVVerificationRoutes::openForRealName(owner->navigationController() ? static_cast<QObject*>(owner->navigationController())
                                                                                                 : owner,
                                                                  *follow->isRealName);
    });
    addGestureRecognizer(tap);
}

// Defined here because the unique_ptr can delete a Follow only where that struct is complete; the
// header merely declares it.
BVTradeMarketVerifyView::~BVTradeMarketVerifyView() = default;

void BVTradeMarketVerifyView::follow(const rx::Observable<std::optional<QString>>& isRealName) {
    Follow* follow = m_follow.get();
    // Drops the earlier subscription first, so that a second call does not leave two sources
    // writing to the same label.
    follow->bag.dispose();
    follow->bag.insert(isRealName.subscribe([this, follow](const std::optional<QString>& status) {
        // An absent state is skipped: the last state and its text stay as they are.
        if (!status) return;
        // State and text are both updated before the callback, since fittingHeight() measures the
        // label's current text.
        follow->isRealName = status;
        m_titleLabel->setText(text(*status));
        if (onHeightChange) onHeightChange();
    }));
}

// Takes the fixed parts of the row off the screen width: 2 * 10 + 14 + 8 + 2 * 4 = 50 design
// points, then scaled. It counts on the banner spanning the whole screen and has to change along
// with the horizontal constraints.
double BVTradeMarketVerifyView::textWidth() {
    const VerifyBannerStyle& b = kVerifyBanner;
    return screenWidth() - scaledToWidth(2 * b.sideInset + b.iconSize + b.arrowSize + 2 * b.textGap);
}

// The label is only centred vertically, so textInset takes effect through this height alone. At a
// scale of 1, a text 30 high gives 2 * 10 + 30 = 50, and an empty text leaves just the 20 of the
// insets.
double BVTradeMarketVerifyView::fittingHeight() const {
    const double text = m_titleLabel->text().isEmpty() ? 0 : m_titleLabel->sizeThatFits({textWidth(), 0}).height();
    return 2 * scaledToWidth(kVerifyBanner.textInset) + text;
}

#include "moc_BVTradeMarketVerifyView.cpp"
