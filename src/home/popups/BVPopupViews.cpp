/*
 * Builds the popup views of the chain: an announcement card with an HTML body, a coupon plate with
 * a claim button, and an activity picture. The constructors make the subviews and subscribe to the
 * matching model in BVStartupPopupsStore, so content can change while a popup is up, and
 * layoutSubviews() computes the frames by hand from the style values below. Closing hides the
 * view, schedules its deletion and then runs closeAction, which gives the chain's next link its
 * turn. Links are opened from the screen of the selected tab.
 */
#include "home/popups/BVPopupViews.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/web/BVWebDetailSupport.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "home/palette/HomePalette.h"
#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/home/BVHomeActiveModel.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/popups/BVHomeCouponViewModel.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <optional>

namespace {

// Design lengths that go through scaledToWidth() where they are used. The two ratios are the
// exception: they are a card's height over its width and are applied unscaled.
struct PopupStyle {
    double afficheInset = 120;   // the card is the window width less this
    double afficheRatio = 1.16;
    // The card's centre sits this far above the popup's; the announcement and the activity picture
    // share it.
    double cardRaise = 20;
    // The announcement card's insides
    double afficheSide = 12;             // the title's and the body's side insets
    double afficheTitleTop = 16;
    double afficheTitleFontSize = 15;
    double afficheTitleGap = 6;          // between the title and the body
    double afficheBodyGap = 8;           // between the body and the button
    double afficheButtonFontSize = 13;
    double afficheButtonRadius = 18;
    double afficheButtonPadding = 120;   // added to the button's text width
    double afficheButtonHeight = 36;
    double afficheButtonBottom = 12;
    // The coupon plate (phone lengths; the tablet's stand beside them where they are used)
    double couponTitleSide = 20;
    double couponUnitDrop = 8;           // the unit's centre sits this far under the plate's
    double couponButtonBottom = 37;
    double couponTabletButtonGap = 68;   // under the coupon picture, on a tablet
    double couponTabletCloseGap = 76;    // under the button, on a tablet
    // The plate is square on a phone, with the popup's width less this as its side.
    double couponInset = 80;
    double activeInset = 80;
    double activeRatio = 1.32;
    double close = 24;
    double closeGap = 38;
};
constexpr PopupStyle kPopup{};

// The coupon plate's design lengths and font sizes, one set for a phone and one for a tablet.
struct CouponPlateStyle {
    double titleFont, nameFont, valueFont, unitFont, buttonFont;
    double buttonRadius;
    double raise;         // the plate's centre above the screen's
    double titleTop;
    double couponWidth, couponHeight;
    double couponGap;     // between the title and the coupon picture
    // Together with nameWidth this fills the coupon picture exactly: 152 + 104 = 256 on a phone
    // and 240 + 166 = 406 on a tablet. Change one of the three and the others have to follow, or
    // the amount and the name overlap or drift apart.
    double valueBlock;    // the amount's part of the coupon picture
    double nameWidth;
    double buttonPadding; // added to the button's text width
    double buttonHeight;
    double close;
};
constexpr CouponPlateStyle kCouponPlatePhone{.titleFont = 24, .nameFont = 16, .valueFont = 42, .unitFont = 20, .buttonFont = 16,
                                             .buttonRadius = 20, .raise = 36, .titleTop = 18, .couponWidth = 256,
                                             .couponHeight = 86, .couponGap = 37, .valueBlock = 152, .nameWidth = 104,
                                             .buttonPadding = 86, .buttonHeight = 40, .close = 24};
constexpr CouponPlateStyle kCouponPlateTablet{.titleFont = 38, .nameFont = 26, .valueFont = 66, .unitFont = 32, .buttonFont = 26,
                                              .buttonRadius = 32, .raise = 72, .titleTop = 178, .couponWidth = 406,
                                              .couponHeight = 142, .couponGap = 60, .valueBlock = 240, .nameWidth = 166,
                                              .buttonPadding = 136, .buttonHeight = 64, .close = 38};
// The constructor takes fonts and radii from here and layoutSubviews() takes the lengths, so both
// work from the same set.
const CouponPlateStyle& couponPlate() { return isIPad() ? kCouponPlateTablet : kCouponPlatePhone; }

// Unscaled: the announcement card's corner radius; the room added to the coupon's amount.
constexpr double kAfficheCardRadius = 12;
// Unscaled: the announcement's and the activity's cards on a tablet.
constexpr double kAfficheTabletWidth = 360, kAfficheTabletHeight = 490;
// The height is 360 * 1.32 = 475.2, the same ratio as on a phone. The announcement's tablet size
// does not follow its ratio, which would give 417.6 instead of 490.
constexpr double kActiveTabletWidth = 360, kActiveTabletHeight = 475.2;
constexpr double kCouponValueExtraWidth = 5;
// How long a fetched activity picture takes to fade in.
constexpr double kActiveFadeSeconds = 0.25;

// The selected tab's screen of the window's tab bar, when there is one.
QObject* selectedTabScreen() {
    // The result is null without a key window or when its root is not a tab bar controller;
    // callers then open nothing.
    kit::Window* window = kit::Window::keyWindow();
    auto* tabs = window ? qobject_cast<kit::TabBarController*>(window->rootViewController()) : nullptr;
    return tabs ? tabs->selectedViewController() : nullptr;
}

// The button comes without a parent, action or frame; the calling view supplies all three.
kit::Button* closeCross() {
    auto* button = new kit::Button;
    button->setBackgroundImage(kit::Image::named(QStringLiteral("advert_close")));
    return button;
}

} // namespace

// Wraps the announcement's markup in a full page with the theme's text colour. themeIndex has to
// be a valid index of documentText(). The policy tag stands at the start of the head because a
// policy given in a meta tag does not cover what comes before it.
QString afficheDocument(const QString& content, int themeIndex) {
    using BVWebDetail::cssLength;
    const QString text = BVWebDetail::cssColor(GlobalPicker::documentText().at(themeIndex));
    const QString fonts = QStringLiteral("\"PingFang SC\", \"PingFang SC-Regular\", sans-serif");
    // The values go in through a single arg() call, which replaces the markers in one pass. With
    // chained calls a "%1" inside the announcement's own text would be taken for a marker.
    return QStringLiteral("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"UTF-8\">%1"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no\">"
                          "<title>Message Preview</title><style>"
                          "body{margin:0;margin-bottom:%2;font-family:%3;background-color:transparent;color:%4;box-sizing:border-box;"
                          "width:100vw;overflow-x:hidden;}"
                          "p{margin:0;padding:0;color:%4;font-family:%3;font-weight:400;font-size:%5;}"
                          "img{max-width:100%;height:auto;display:block;}"
                          "</style></head><body>%6</body></html>")
        .arg(BVWebDetail::contentSecurityPolicyMeta(), cssLength(16), fonts, text, cssLength(13), content);
}

// Formats an amount with at most three decimals and no trailing zeros: "12.500" gives "12.5",
// "1.23456" gives "1.235" and "100" gives "100". Text that does not parse as a number comes back
// unchanged.
QString couponAmountText(const QString& money) {
    bool ok = false;
    // The empty test has to come first, since front() needs at least one character. Text that
    // starts with a space or a control character is returned as it came.
    if (money.isEmpty() || money.front().isSpace() || money.front().category() == QChar::Other_Control) return money;
    // The C locale reads the point as the decimal sign whatever language the device uses.
    const double value = QLocale::c().toDouble(money, &ok);
    if (!ok) return money;
    // The loop below strips only while a point is left. "100.000" shrinks to "100.", then to
    // "100", and stops there; without that test it would go on to "1".
    QString text = QString::number(value, 'f', 3);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.')))) text.chop(1);
    return text;
}

// ---- Announcement ----

BVAfficheView::BVAfficheView(std::function<void()> close, QWidget* parent) : kit::View(parent), closeAction(std::move(close)) {
    setBackgroundColor(GlobalPicker::backdropDim());
    m_card = new kit::View;
    m_card->setCornerRadius(kAfficheCardRadius);
    m_card->setClipsToBounds(true);
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_title = new kit::Label;
    m_title->setFont(appFont(scaledToWidth(kPopup.afficheTitleFontSize), kit::FontWeight::Medium));
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    // The body's own script never runs (the document's policy) and its links keep the popup. Its
    // page comes once the card has been drawn: the popup is often the first web page of a run, and
    // its first frame does not wait for the web engine to start.
    m_content = BVWebDetail::makeDetailWebView({.viewportFix = false, .startWhenDrawn = true});
    // The body scrolls without indicators.
    m_content->setShowsScrollIndicators(false);
    m_close = new kit::Button;
    m_close->setTitle(sys::localized(QStringLiteral("已了解")));
    m_close->titleLabel()->setFont(appFont(scaledToWidth(kPopup.afficheButtonFontSize), kit::FontWeight::Medium));
    m_close->setTitleColor(GlobalPicker::textOnAccent());
    m_close->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_close->setCornerRadius(scaledToWidth(kPopup.afficheButtonRadius));
    m_close->setClipsToBounds(true);
    addSubview(m_card);
    m_card->addSubview(m_title);
    m_card->addSubview(m_content);
    m_card->addSubview(m_close);
    // The closures below are held by the button, the theme binding and the store's subscription,
    // so they test a weak pointer instead of relying on this.
    QPointer<BVAfficheView> weak(this);
    m_close->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->closeButtonAction();
    });
    // A theme switch renders the body again in the other text colour.
    kit::Theme::bind(this, QStringLiteral("afficheBody"), [weak](int) {
        // Before the first announcement m_current is empty, and render() would read through an
        // empty optional.
        if (weak && weak->m_current) weak->render();
    });
    BVStartupPopupsStore::shared().afficheData().asObservable().subscribe([weak](const std::optional<BVAfficheModel>& affiche) {
        // An empty value leaves the announcement that is already showing in place.
        if (!weak || !affiche) return;
        // Has to be set before render(), which takes the body from it.
        weak->m_current = affiche;
        weak->m_title->setText(affiche->title);
        weak->render();
        // The title's height decides where the body starts, so a new title needs a new layout.
        weak->setNeedsLayout();
    }).disposed(objectDisposeBag(this));
}

// Loads the whole page anew, with the theme index read at this moment. m_current must hold a
// value; both callers see to that.
void BVAfficheView::render() {
    m_content->loadHTMLString(afficheDocument(m_current->content, kit::Theme::index()));
}

BVAfficheView::~BVAfficheView() = default;

// Hiding comes before the action, so this popup is off the screen when the next one comes up.
// deleteLater() is needed because the call comes from the tap of a button inside this view, which
// must survive until the tap is handled. The local copy keeps the action alive while it runs.
void BVAfficheView::closeButtonAction() {
    auto action = closeAction;
    hide();
    deleteLater();
    if (action) action();
}

void BVAfficheView::layoutSubviews() {
    const QRectF b = bounds();
    // For a popup 375 wide, with scaledToWidth() returning its argument, the card is 375 - 120 =
    // 255 wide and 255 * 1.16 = 295.8 high.
    const double w = isIPad() ? kAfficheTabletWidth : b.width() - scaledToWidth(kPopup.afficheInset);
    const double h = isIPad() ? kAfficheTabletHeight : w * kPopup.afficheRatio;
    m_card->setFrame({(b.width() - w) / 2, b.height() / 2 - scaledToWidth(kPopup.cardRaise) - h / 2, w, h});
    const double side = scaledToWidth(kPopup.afficheSide);
    const double inner = w - 2 * side;
    // Measured at the inner width, because the title may wrap over several lines.
    const double titleH = m_title->sizeThatFits({inner, h}).height();
    m_title->setFrame({side, scaledToWidth(kPopup.afficheTitleTop), inner, titleH});
    const double buttonW = m_close->titleLabel()->sizeThatFits({w, h}).width() + scaledToWidth(kPopup.afficheButtonPadding);
    const double buttonH = scaledToWidth(kPopup.afficheButtonHeight);
    const double buttonBottom = scaledToWidth(kPopup.afficheButtonBottom);
    // Placed from the card's bottom edge up, in the card's own coordinates; its width follows the
    // translated title.
    m_close->setFrame({(w - buttonW) / 2, h - buttonBottom - buttonH, buttonW, buttonH});
    // The body gets what is left between title and button. With the card 295.8 high and a title of
    // 20, top is 16 + 20 + 6 = 42 and the height is 295.8 - 12 - 36 - 8 - 42 = 197.8. A title long
    // enough to use up that room gives a height of 0 rather than a negative one.
    const double top = scaledToWidth(kPopup.afficheTitleTop) + titleH + scaledToWidth(kPopup.afficheTitleGap);
    m_content->setFrame({side, top, inner, std::max(0.0, h - buttonBottom - buttonH - scaledToWidth(kPopup.afficheBodyGap) - top)});
}

// ---- Coupon ----

BVHomeCouponView::BVHomeCouponView(QWidget* parent) : BVHomeCouponView(std::make_unique<BVHomeCouponViewModel>(), parent) {}

// The view owns the view model, which must not be null, since transform() is called on it below.
BVHomeCouponView::BVHomeCouponView(std::unique_ptr<BVHomeCouponViewModel> viewModel, QWidget* parent)
    : kit::View(parent), m_viewModel(std::move(viewModel)) {
    setBackgroundColor(GlobalPicker::backdropDim());
    m_background = new kit::ImageView(kit::Image::named(QStringLiteral("home_coupon_bg")));
    // The claim button is a child of this image view, so touches have to be let in here.
    m_background->setUserInteractionEnabled(true);
    m_titleView = new kit::Label(sys::localized(QStringLiteral("恭喜你获得")));
    m_titleView->setFont(appFont(scaledToWidth(couponPlate().titleFont), kit::FontWeight::Semibold));
    m_titleView->setTextAlignment(kit::TextAlignment::Center);
    m_titleView->setNumberOfLines(0);  // a long translation wraps rather than losing its end
    m_titleView->setTextColor(GlobalPicker::couponPopupTitle());
    m_couponImage = new kit::ImageView;
    // This binding is the only place that gives the coupon its picture: theme index 0 takes the
    // "lt" image, any other index the plain one.
    kit::Theme::bind(m_couponImage, QStringLiteral("image"), [image = m_couponImage](int theme) {
        const QString name = theme == 0 ? QStringLiteral("home_coupon_lt") : QStringLiteral("home_coupon");
        image->setImage(kit::Image::named(name).imageFlippedForRightToLeftLayoutDirection());
    });
    m_name = new kit::Label;
    m_name->setFont(appFont(scaledToWidth(couponPlate().nameFont), kit::FontWeight::Medium));
    m_name->setNumberOfLines(0);
    m_name->setTextAlignment(kit::TextAlignment::Center);
    m_value = new kit::Label;
    m_value->setFont(numericDisplayFont(scaledToWidth(couponPlate().valueFont)));
    m_unit = new kit::Label(QStringLiteral("USD"));
    m_unit->setFont(appFont(scaledToWidth(couponPlate().unitFont), kit::FontWeight::Medium));
    for (kit::Label* label : {m_name, m_unit}) kit::themeTextColor(label, GlobalPicker::themeCouponPopupText());
    kit::themeTextColor(m_value, GlobalPicker::themeCouponPopupValue());
    m_get = new kit::Button;
    m_get->setTitle(sys::localized(QStringLiteral("立即领取")));
    m_get->titleLabel()->setFont(appFont(scaledToWidth(couponPlate().buttonFont), kit::FontWeight::Medium));
    m_get->setTitleColor(GlobalPicker::textOnAccent());
    m_get->setBackgroundColor(GlobalPicker::couponClaimButton());
    m_get->setCornerRadius(scaledToWidth(couponPlate().buttonRadius));
    m_get->setClipsToBounds(true);
    m_close = closeCross();
    addSubview(m_background);
    for (kit::View* v : {static_cast<kit::View*>(m_titleView), static_cast<kit::View*>(m_couponImage), static_cast<kit::View*>(m_name), static_cast<kit::View*>(m_value),
                         static_cast<kit::View*>(m_unit), static_cast<kit::View*>(m_get)})
        m_background->addSubview(v);
    // The cross belongs to the popup and not to the plate: on a phone it starts at the plate's
    // bottom edge, outside the plate. Its frame is therefore in the popup's coordinates.
    addSubview(m_close);

    QPointer<BVHomeCouponView> weak(this);
    m_close->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->closeButtonAction();
    });
    // The button's closure keeps a copy of this local subject, so taps still reach transform()'s
    // stream after the constructor has returned.
    rx::PublishSubject<rx::Unit> taps;
    m_get->addAction(kit::ControlEvent::TouchUpInside, [taps] { taps.onNext(rx::Unit()); });
    rx::DisposeBag& bag = objectDisposeBag(this);
    BVStartupPopupsStore::shared().homeCoupon().asObservable().subscribe([weak](const std::optional<BVHomeCouponModel>& coupon) {
        // An empty value keeps the name and amount that are already showing.
        if (!weak || !coupon) return;
        weak->m_name->setText(coupon->name);
        weak->m_value->setText(couponAmountText(coupon->money));
        // The frames of amount, unit and name are computed from their text sizes, so new text
        // needs a new layout.
        weak->setNeedsLayout();
    }).disposed(bag);
    // Fires for an answered claim only. After a failed one the popup stays up, and the button can
    // be tapped again.
    m_viewModel->transform({taps.asObservable()}).getSuccess.subscribe([weak](const rx::Unit&) {
        if (weak) weak->pushAction();
    }).disposed(bag);
    // The first value, the state before any claim, is skipped, so the HUD is left alone until a
    // claim starts.
    BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable().distinctUntilChanged().skip(1), sys::localized(QStringLiteral("领取中...")))
        .disposed(bag);
}

BVHomeCouponView::~BVHomeCouponView() = default;

// Hide first, delete later, then act, for the same reasons as in the announcement: the call can
// come from a button inside this view, and the action may bring up the next popup.
void BVHomeCouponView::closeButtonAction() {
    auto action = closeAction;
    hide();
    deleteLater();
    if (action) action();
}

// Opens the coupon list and then closes, in that order, so the chain goes on only after the
// navigation has been asked for. Without a tab screen the popup just closes.
void BVHomeCouponView::pushAction() {
    if (QObject* tab = selectedTabScreen()) appNavigator().open(QStringLiteral("bv://account/gift/coupons"), tab);
    closeButtonAction();
}

void BVHomeCouponView::layoutSubviews() {
    const QRectF b = bounds();
    const CouponPlateStyle& k = couponPlate();
    // The plate's side. A tablet uses the shorter side of the screen, so the plate fits in both
    // orientations; a phone 375 wide with unit scale gets 375 - 80 = 295.
    const double w = isIPad() ? std::min(screenWidth(), screenHeight()) : b.width() - scaledToWidth(kPopup.couponInset);
    const double raise = scaledToWidth(k.raise);
    m_background->setFrame({(b.width() - w) / 2, b.height() / 2 - raise - w / 2, w, w});
    const double titleTop = scaledToWidth(k.titleTop);
    const double titleW = w - 2 * scaledToWidth(kPopup.couponTitleSide);
    const double titleH = m_titleView->sizeThatFits({titleW, w}).height();  // measured at its own width, so it wraps where it shows
    m_titleView->setFrame({scaledToWidth(kPopup.couponTitleSide), titleTop, titleW, titleH});
    const double couponW = scaledToWidth(k.couponWidth), couponH = scaledToWidth(k.couponHeight);
    // The coupon hangs below the measured title, so a title that wraps pushes it down along with
    // the amount and the name.
    const double couponY = titleTop + titleH + scaledToWidth(k.couponGap);
    const double couponX = (w - couponW) / 2;
    m_couponImage->setFrame({couponX, couponY, couponW, couponH});
    const double valueBlock = scaledToWidth(k.valueBlock);
    const QSizeF valueSize = m_value->sizeThatFits({w, couponH});
    const QSizeF unitSize = m_unit->sizeThatFits({w, couponH});
    const double valueW = valueSize.width() + kCouponValueExtraWidth;
    // Amount and unit are centred as one group in their part of the coupon. With a plate of 295,
    // couponX is (295 - 256) / 2 = 19.5; an amount measured at 60 becomes 65 wide, and with a unit
    // of 40 the group starts at 19.5 + (152 - 65 - 40) / 2 = 43.
    const double amountX = couponX + (valueBlock - valueW - unitSize.width()) / 2;
    // The amount leads and the name trails, as the plate's picture mirrors for a right-to-left
    // language: the frames below are the left-to-right ones, flipped within the card.
    const auto place = [this, w](kit::View* view, const QRectF& frame) {
        // QRectF::right() is x plus width, so the flip is exact: in a plate of 295 a frame at 43
        // with width 65 ends at 108 and moves to 295 - 108 = 187.
        view->setFrame(isRightToLeft() ? QRectF(w - frame.right(), frame.y(), frame.width(), frame.height()) : frame);
    };
    place(m_value, {amountX, couponY + (couponH - valueSize.height()) / 2, valueW, valueSize.height()});
    place(m_unit, {amountX + valueW, couponY + couponH / 2 + scaledToWidth(kPopup.couponUnitDrop) - unitSize.height() / 2, unitSize.width(), unitSize.height()});
    const double nameW = scaledToWidth(k.nameWidth);
    const double nameH = m_name->sizeThatFits({nameW, couponH}).height();
    // The name ends flush with the coupon's far edge: 19.5 + 256 - 104 = 171.5, which is also
    // where the amount's part ends (19.5 + 152).
    place(m_name, {couponX + couponW - nameW, couponY + (couponH - nameH) / 2, nameW, nameH});
    const double buttonW = m_get->titleLabel()->sizeThatFits({w, w}).width() + scaledToWidth(k.buttonPadding);
    const double buttonH = scaledToWidth(k.buttonHeight);
    // On a phone the button is placed from the plate's bottom, 295 - 37 - 40 = 218, and does not
    // move with the title. On a tablet it follows the coupon picture, and so moves down with a
    // longer title.
    const double buttonY = isIPad() ? couponY + couponH + scaledToWidth(kPopup.couponTabletButtonGap) : w - scaledToWidth(kPopup.couponButtonBottom) - buttonH;
    m_get->setFrame({(w - buttonW) / 2, buttonY, buttonW, buttonH});
    const double c = scaledToWidth(k.close);
    // buttonY is relative to the plate, so the plate's own y is added to reach the popup's
    // coordinates. The plate's frame must already be set at this point.
    const double closeY = isIPad() ? m_background->frame().y() + buttonY + buttonH + scaledToWidth(kPopup.couponTabletCloseGap) : m_background->frame().bottom();
    m_close->setFrame({(b.width() - c) / 2, closeY, c, c});
}

// ---- Activity advert ----

BVAdvertActiveView::BVAdvertActiveView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropDim());
    m_picture = new kit::Button;
    // Stays up until a picture has loaded, and for good if none does.
    m_picture->setBackgroundImage(kit::Image::named(QStringLiteral("advert_placeholder")));
    m_close = closeCross();
    addSubview(m_picture);
    addSubview(m_close);
    QPointer<BVAdvertActiveView> weak(this);
    m_close->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->closeButtonAction();
    });
    m_picture->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->pushAction();
    });
    // A picture can finish loading after the popup has closed, so the callbacks test the button
    // itself.
    QPointer<kit::Button> picture(m_picture);
    BVStartupPopupsStore::shared().homeActive().asObservable().subscribe([picture](const std::optional<BVHomeActiveModel>& active) {
        if (!picture || !active) return;
        const QUrl url(active->dimage);
        // With an empty or malformed address no load starts, and the current picture stays.
        if (!url.isValid() || active->dimage.isEmpty()) return;
        // A picture that had to be fetched fades in; one the cache holds shows at once.
        auto fetched = std::make_shared<bool>(false);
        // The flag is still false if the callback runs inside load() and true if it runs after
        // load() has returned. It is shared because a late callback outlives this closure.
        kit::ImageLoader::shared().load(url, [picture, fetched](const kit::Image& image) {
            // A failed load that delivers a null image leaves the current picture in place.
            if (!picture || image.isNull()) return;
            picture->setBackgroundImage(image);
            if (!*fetched) return;
            // Starts from fully transparent, in the same step that swaps the image, so the new
            // picture is not seen at full strength before the fade.
            picture->setAlpha(0);
            kit::animate(kActiveFadeSeconds, [picture] {
                if (picture) picture->setAlpha(1);
            });
        });
        *fetched = true;
    }).disposed(objectDisposeBag(this));
}

BVAdvertActiveView::~BVAdvertActiveView() = default;

// Keeps the order of the other popups: out of sight, deletion queued, then the next link's turn.
void BVAdvertActiveView::closeButtonAction() {
    auto action = closeAction;
    hide();
    deleteLater();
    if (action) action();
}

void BVAdvertActiveView::pushAction() {
    QObject* tab = selectedTabScreen();
    // Without a login the tap leads to the login page and returns without closing. closeAction
    // does not run, so the chain waits and the picture can be tapped again afterwards.
    if (!isLoggedIn()) {
        if (tab) appNavigator().open(QStringLiteral("bv://user/login"), tab);
        return;
    }
    // The target is read from storage at the tap, independently of the model that supplied the
    // picture.
    const std::optional<BVHomeActiveModel> stored = BVHomeActiveModel::load();
    const QString route = stored ? BVOutsideRoutes::routeForServerAddress(stored->pageUrl) : QString();
    // With no stored advert or no matching route nothing opens, but the popup still closes and the
    // chain goes on.
    if (tab && !route.isEmpty()) appNavigator().open(route, tab);
    closeButtonAction();
}

void BVAdvertActiveView::layoutSubviews() {
    const QRectF b = bounds();
    // On a popup 375 wide with unit scale the picture is 375 - 80 = 295 wide and 295 * 1.32 =
    // 389.4 high.
    const double w = isIPad() ? kActiveTabletWidth : b.width() - scaledToWidth(kPopup.activeInset);
    const double h = isIPad() ? kActiveTabletHeight : w * kPopup.activeRatio;
    const double y = b.height() / 2 - scaledToWidth(kPopup.cardRaise) - h / 2;
    m_picture->setFrame({(b.width() - w) / 2, y, w, h});
    const double c = scaledToWidth(kPopup.close);
    // The cross is placed from the picture's bottom edge, so it follows the picture's height on
    // phone and tablet alike.
    m_close->setFrame({(b.width() - c) / 2, y + h + scaledToWidth(kPopup.closeGap), c, c});
}

#include "moc_BVPopupViews.cpp"
