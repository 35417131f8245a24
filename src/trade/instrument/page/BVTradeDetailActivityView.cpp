/*
 * Shows an activity as a banner on the instrument page and opens its sheet on a tap. `install`
 * registers a factory that makes the banner with a binding step; the binding sends the page's
 * activity into `setActivity` and gives the banner a callback to the page. The tap uses the id
 * stored by the latest activity, and the sheet gets the banner as its delegate, through which a
 * switch of instrument can travel back to the page.
 */
#include "trade/instrument/page/BVTradeDetailActivityView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/screen/BVPushRoute.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "trade/palette/TradePalette.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/text/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/lottie/LottieView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"

#include <QDebug>
#include <QPointer>

namespace {

// Design lengths of the activity banner, scaled to the screen width where used.
struct ActivityBannerStyle {
    double iconSize = 18;
    double iconLeading = 12;
    double valueLeading = 4;         // the text after the icon
    double valueTrailing = 10;       // the text stops this far before the link
    double linkTrailing = 16;        // the link from the trailing edge
    double linkFont = Design::captionFont;
    double valueFont = 13;
};
constexpr ActivityBannerStyle kActivityBanner{};

// Unscaled: the banner's top corners.
constexpr double kActivityBannerRadius = 10;

} // namespace

BVTradeDetailActivityView::BVTradeDetailActivityView(QWidget* parent)
    : kit::View(parent), m_iconImageView(new kit::LottieView(QStringLiteral("homepage_gift"))), m_seeLabel(new kit::Label),
      m_valueLabel(new kit::Label) {
    kit::themeBackgroundColor(this, GlobalPicker::themeActivityBanner());
    setCornerRadius(kActivityBannerRadius);
    setMaskedCorners(kit::TopLeftCorner | kit::TopRightCorner);
    m_seeLabel->setText(sys::localized(QStringLiteral("查看")));
    m_seeLabel->setTextColor(GlobalPicker::activityOrange());
    m_valueLabel->setTextColor(GlobalPicker::activityOrange());
    // Long titles may wrap without a line limit and shrink to half size, from 13 down to 6.5
    // before scaling.
    m_valueLabel->setNumberOfLines(0);
    m_valueLabel->setAdjustsFontSizeToFitWidth(true);
    m_valueLabel->setMinimumScaleFactor(0.5);
    for (kit::View* v : std::initializer_list<kit::View*>{m_iconImageView, m_seeLabel, m_valueLabel}) addSubview(v);
    m_iconImageView->setLoopMode(kit::LottieLoopMode::Loop);
    m_iconImageView->play();
    // A tap anywhere on the banner, the icon included; a drag or a scroll that starts on it opens nothing.
    auto* tap = new kit::TapGestureRecognizer;
    // The weak pointer keeps a late callback off a destroyed banner, and acting only on `Ended`
    // opens one sheet per tap.
    tap->addAction([weak = QPointer<BVTradeDetailActivityView>(this)](kit::GestureRecognizer* recognizer) {
        if (weak && recognizer->state() == kit::GestureRecognizer::State::Ended) weak->seeAction();
    });
    addGestureRecognizer(tap);
}

void BVTradeDetailActivityView::setActivity(const std::optional<BVTradeProductActivity>& activity) {
    // Without an activity the banner is only hidden; title and id keep their last values until the
    // next activity replaces them.
    if (!activity) {
        setHidden(true);
        return;
    }
    setHidden(false);
    m_valueLabel->setText(activity->productDetailTitle);
    // Kept for `seeAction`, which hands it to the sheet.
    id = activity->activityId;
    setNeedsLayout();
}

void BVTradeDetailActivityView::seeAction() {
    // Moves the keyboard focus to the parent, away from an input field that may hold it, before
    // the sheet comes up.
    if (kit::View* parent = superview()) parent->setFocus();
    kit::ViewController* owner = owningViewController(this);
    // A banner that is not on any screen has nothing to present from, so the tap ends here.
    if (!owner) return;
    // The screen is made by name, so its type is checked at run time; a null result is logged and
    // nothing opens.
    auto* sheet = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(BVScreenName::activityDetailSheet));
    if (!sheet) {
        qDebug().noquote() << "activity banner: no activity sheet to open for" << id;
        return;
    }
    // Set by name, as the sheet's class isn't known here. Qt accepts an undeclared name as a
    // dynamic property, so a misspelt one would not fail to build. Both properties are set before
    // the sheet is presented.
    sheet->setProperty("id", id);
    // Passes a plain pointer without handing over ownership; the `QObject*` type must match what
    // the reader of the property takes out.
    sheet->setProperty("delegate", QVariant::fromValue<QObject*>(this));
    presentPanModal(owner, sheet);
}

void BVTradeDetailActivityView::switchToDetail(const QString& productId) {
    // The callback is empty until the piece is bound; a call before that does nothing.
    if (onSwitchToDetail) onSwitchToDetail(productId);
}

// The leading `::` is needed: inside the class the plain name finds this one-argument method and
// hides the free function.
void BVTradeDetailActivityView::pushRoute(const QString& route) { ::pushRoute(this, route); }

void BVTradeDetailActivityView::layoutSubviews() {
    const QRectF b = bounds();
    const kit::LeadingPlacer place{b.width(), isRightToLeft()};
    const double icon = scaledToWidth(kActivityBanner.iconSize);
    place(m_iconImageView, scaledToWidth(kActivityBanner.iconLeading), (b.height() - icon) / 2, icon, icon);
    // Fonts are set before the texts are measured below, so the link's width fits the current
    // scale.
    m_seeLabel->setFont(appFont(scaledToWidth(kActivityBanner.linkFont)));
    m_valueLabel->setFont(appFont(scaledToWidth(kActivityBanner.valueFont), kit::FontWeight::Medium));
    const QSizeF see = m_seeLabel->intrinsicContentSize();
    const double linkTrailing = scaledToWidth(kActivityBanner.linkTrailing);
    place(m_seeLabel, b.width() - linkTrailing - see.width(), (b.height() - see.height()) / 2, see.width(), see.height());
    const double valueX = scaledToWidth(kActivityBanner.iconLeading) + icon + scaledToWidth(kActivityBanner.valueLeading);
    // At a scale of 1, the text starts at 12 + 18 + 4 = 34. In a banner 375 wide with a link of 24
    // it gets 375 - 34 - 10 - 24 - 16 = 291. The lower bound keeps a narrow banner from giving a
    // negative width.
    const double valueWidth = std::max(0.0, b.width() - valueX - scaledToWidth(kActivityBanner.valueTrailing) - see.width() - linkTrailing);
    place(m_valueLabel, valueX, 0, valueWidth, b.height());
}

void BVTradeDetailActivityView::install() {
    // The factory builds a new banner on each call, so pieces don't share a view or an id.
    BVTradeDetailSlots::install(BVTradeDetailSlot::activity, [] {
        auto* banner = new BVTradeDetailActivityView;
        BVTradeDetailPiece piece;
        piece.view = banner;
        QPointer<BVTradeDetailActivityView> weak(banner);
        piece.bind = [weak](const BVTradeDetailPiece::Output& output, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
            // The banner keeps this callback and may outlive the page, so it holds the page
            // weakly.
            QPointer<BVTradeDetailsViewController> pageRef(&page);
            if (weak) weak->onSwitchToDetail = [pageRef](const QString& productId) {
                if (pageRef) pageRef->switchToInstrument(productId);
            };
            // The subscription goes into the bag passed in, so its lifetime is the caller's to
            // decide, not the banner's.
            bag.insert(output.activityModel.drive([weak](const std::optional<BVTradeProductActivity>& activity) {
                if (weak) weak->setActivity(activity);
            }));
        };
        return piece;
    });
}

#include "moc_BVTradeDetailActivityView.cpp"
