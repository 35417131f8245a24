/*
 * Builds the instrument page's bottom bar, lays it out by hand and turns its taps and several app
 * notifications into streams the page listens to. Three relays, for one-click orders, market state
 * and sign-in, decide together whether the one-click bar shows; a change to one of them runs
 * applyOneClick, which records the result and asks for layout. The page pushes data in through the
 * update methods, which write to the child views. Price taps read the order setting and market
 * state again to choose between the one-click and the plain order stream.
 */
#include "trade/bottombar/BVDetailBottomView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "kit/KeyboardManager.h"
#include "network/BVAPISession.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "trade/bottombar/BVDetailOneClickCashView.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/BVDetailOneClickLevelButton.h"
#include "trade/bottombar/BVDetailOneClickOpenView.h"
#include "trade/bottombar/BVDetailOneClickTagView.h"
#include "trade/bottombar/UnitTextField.h"
#include "base/orderform/BVTradeTipView.h"
#include "base/orderform/OrderFormStyle.h"
#include "kit/layout/LeadingPlacer.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the instrument's bottom bar and its price buttons, scaled to the screen width where used.
struct DetailBottomStyle {
    // A price button
    double priceTagFontSize = 10;
    double priceValueFontSize = Design::bodyFont;
    double priceTextInsetY = 3;      // the side's word from the top, the price from the bottom
    // The bar
    double oneClickHeight = 66;      // the one-click bar above the buttons, while it shows
    double buttonsHeight = 36;
    double buttonsBottom = 10;       // above the safe area
    // Leaves room for the three icons, which end at 3 * (16 + 24) = 120, so 34 remain before the
    // sell button.
    double buttonsLeading = 154;     // where the sell button starts
    double buttonsTrailing = 16;
    double buttonsGap = 16;          // between the sell and the buy button (each loses half)
    double tagTop = 4;               // the one-click tag from the buttons' top
    double iconSide = 24;
    double iconInset = 16;           // the first icon from the bar's leading edge, and between icons
    // The alerts' badge
    double badgeHeight = 14;         // also its least width
    double badgePaddingX = 4;        // the number from the badge's sides
    double badgePaddingY = 2;        // the number from the badge's top
    // With 2 above it, the number leaves 2 below in the badge's height of 14.
    double badgeNumberHeight = 10;
    double badgeNumberFontSize = 10;
    double badgeRaise = 4;           // the badge above the icons' top, and past the alert icon's trailing edge
};
constexpr DetailBottomStyle kDetailBottom{};

// Unscaled: the price buttons' corner radius and their price's inset from the sides; the icons' opacity; the bar's
// shadow, cast upwards.
constexpr double kPriceCornerRadius = 6;
constexpr double kPriceValueInsetX = 3;
constexpr double kBarIconAlpha = 0.8;
constexpr QPointF kDetailBarShadowOffset{0, -4};
constexpr double kDetailBarShadowBlur = 5;

kit::Button* iconButton(kit::View* parent, const QString& image, const kit::Insets& hitArea, bool tinted) {
    auto* button = new kit::Button;
    kit::Image picture = kit::Image::named(image);
    // A template image takes its colour from the tint, so the binding recolours the icon on a
    // theme change with no second picture.
    if (tinted) {
        button->setBackgroundImage(picture.withRenderingMode(kit::Image::RenderingMode::Template));
        button->setAlpha(kBarIconAlpha);
        kit::Theme::bind(button, QStringLiteral("tint"), [button](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    }
    button->setHitAreaInsets(hitArea);
    parent->addSubview(button);
    return button;
}

} // namespace

BVTradeDetailBottomPriceView::BVTradeDetailBottomPriceView(bool buy, QWidget* parent) : kit::Button(parent), m_buy(buy) {
    setClipsToBounds(true);
    setCornerRadius(kPriceCornerRadius);
    m_tag = new kit::Label;
    m_tag->setFont(appFont(scaledToWidth(kDetailBottom.priceTagFontSize)));
    m_tag->setTextColor(GlobalPicker::textOnAccent());
    m_tag->setTextAlignment(kit::TextAlignment::Center);
    m_tag->setText(sys::localized(buy ? QStringLiteral("买入") : QStringLiteral("卖出")));
    // The labels take no touches, so a tap on the text counts as a tap on the button.
    m_tag->setUserInteractionEnabled(false);
    addSubview(m_tag);
    m_value = new kit::Label;
    m_value->setFont(appFont(scaledToWidth(kDetailBottom.priceValueFontSize), kit::FontWeight::Semibold));
    m_value->setTextColor(GlobalPicker::textOnAccent());
    m_value->setTextAlignment(kit::TextAlignment::Center);
    m_value->setAdjustsFontSizeToFitWidth(true);
    m_value->setMinimumScaleFactor(0.5);
    // Stands until the first setValue. An absent value later clears the text and does not bring
    // the dashes back.
    m_value->setText(QStringLiteral("--"));
    m_value->setUserInteractionEnabled(false);
    addSubview(m_value);
    applyColour();
}

// The colours come from the trade colour settings, so buy and sell can change theirs at run time.
// The bar calls this again when switchTradeColor arrives.
void BVTradeDetailBottomPriceView::applyColour() {
    const auto& colours = BVTradeColorManager::shared();
    setBackgroundColor(m_buy ? colours.selfUpColor() : colours.selfDownColor(), kit::StateNormal);
}

void BVTradeDetailBottomPriceView::setValue(const std::optional<QString>& value) { m_value->setText(value.value_or(QString())); }

// Both labels are measured with a practically unlimited height, then the word is held from the top
// and the price from the bottom. In a button 36 high, at scale 1, a price 20 high starts at 36 - 3
// - 20 = 13.
void BVTradeDetailBottomPriceView::layoutSubviews() {
    kit::Button::layoutSubviews();
    const QRectF b = bounds();
    const QSizeF tag = m_tag->sizeThatFits(QSizeF(b.width(), 1e6));
    m_tag->setFrame(QRectF(0, scaledToWidth(kDetailBottom.priceTextInsetY), b.width(), tag.height()));
    const QSizeF value = m_value->sizeThatFits(QSizeF(b.width(), 1e6));
    // The width loses 3 on each side and stops at zero, so a button narrower than 6 gives no
    // negative frame.
    m_value->setFrame(QRectF(kPriceValueInsetX, b.height() - scaledToWidth(kDetailBottom.priceTextInsetY) - value.height(),
                             std::max(0.0, b.width() - 2 * kPriceValueInsetX), value.height()));
}

BVDetailBottomView::BVDetailBottomView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    setShadow({GlobalPicker::instrumentBarShadow(), kDetailBarShadowOffset, kDetailBarShadowBlur, 1});
    // The relays get their real values before anything subscribes, so the first applyOneClick does
    // not work from the header's defaults.
    quickOrderEnabled.accept(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    isUserLoggedIn.accept(isLoggedIn());

    m_oneClick = new BVDetailOneClickOpenView;
    addSubview(m_oneClick);
    m_sell = new BVTradeDetailBottomPriceView(false);
    m_buy = new BVTradeDetailBottomPriceView(true);
    addSubview(m_sell);
    addSubview(m_buy);
    // Added after both price buttons, so it lies above them where it reaches past the gap.
    m_tagView = new BVDetailOneClickTagView;
    addSubview(m_tagView);
    m_collect = new kit::Button;
    kit::Theme::bind(m_collect, QStringLiteral("star"), [button = m_collect](int index) {
        button->setBackgroundImage(kit::Image::named(index == 0 ? QStringLiteral("detail_star_lt") : QStringLiteral("detail_star")));
    });
    m_collect->setBackgroundImage(kit::Image::named(QStringLiteral("detail_star_sel")), kit::StateSelected);
    m_collect->setHitAreaInsets({-10, -16, -10, -8});
    addSubview(m_collect);
    m_early = iconButton(this, QStringLiteral("trade_early_warn"), {-10, -8, -10, -8}, true);
    m_earlyBadge = new kit::View;
    m_earlyBadge->setUserInteractionEnabled(false);
    m_earlyBadge->setClipsToBounds(true);
    // Half the height gives round ends; at the least width, which equals the height, the badge is
    // a circle.
    m_earlyBadge->setCornerRadius(scaledToWidth(kDetailBottom.badgeHeight / 2));
    m_earlyBadge->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_earlyBadge->setHidden(true);
    addSubview(m_earlyBadge);
    m_earlyNumber = new kit::Label;
    m_earlyNumber->setFont(appFont(scaledToWidth(kDetailBottom.badgeNumberFontSize), kit::FontWeight::Medium));
    m_earlyNumber->setTextColor(GlobalPicker::textOnAccent());
    m_earlyNumber->setTextAlignment(kit::TextAlignment::Center);
    m_earlyBadge->addSubview(m_earlyNumber);
    m_share = iconButton(this, QStringLiteral("quotes_detailsbar_share_24_h2"), {-10, -8, -10, -10}, true);

    m_buy->addAction(kit::ControlEvent::TouchUpInside, [this] { priceTapped(true); });
    m_sell->addAction(kit::ControlEvent::TouchUpInside, [this] { priceTapped(false); });
    m_oneClick->changeButton()->addAction(kit::ControlEvent::TouchUpInside, [this] { changeButtonAction(); });
    // Sends the star's state as it was before the tap: true means it was selected. The star does
    // not flip itself; it changes when the page calls updateIsSelected.
    m_collect->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (!isLoggedIn()) return openLogin();
        optionalTrigger.onNext(m_collect->isSelected());
    });
    // The alert and share taps go out without a sign-in check here, unlike the star and the price
    // buttons.
    m_early->addAction(kit::ControlEvent::TouchUpInside, [this] { earlyTrigger.onNext(rx::Unit{}); });
    m_share->addAction(kit::ControlEvent::TouchUpInside, [this] { shareTrigger.onNext(rx::Unit{}); });

    rx::DisposeBag& bag = objectDisposeBag(this);
    // The callbacks below can run after the bar is gone, the delayed one above all, so they hold a
    // guarded pointer and test it first.
    QPointer<BVDetailBottomView> self(this);
    const auto apply = [self](bool) {
        if (self) self->applyOneClick();
    };
    // A behaviour relay emits its value on subscription, so applyOneClick already runs here,
    // inside the constructor, and needs m_oneClick to exist. The emitted bool is ignored because
    // the method reads all three relays.
    bag.insert(quickOrderEnabled.asObservable().subscribe(apply));
    bag.insert(isMarketOpen.asObservable().subscribe(apply));
    bag.insert(isUserLoggedIn.asObservable().subscribe(apply));

    auto& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(BVNotificationName::switchTradeColor, [self](const sys::Notification&) {
        if (!self) return;
        self->m_buy->applyColour();
        self->m_sell->applyColour();
    }, bag);
    // Orders from the landscape screen use the plain triggers even while one-click orders are on.
    const auto landscape = [self](bool buy) {
        // The landscape screen closes first.
        kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(200), [self, buy] {
            // The bar and the sign-in are checked after the wait, since either can change during
            // it.
            if (!self) return;
            if (!isLoggedIn()) return self->openLogin();
            (buy ? self->buyTrigger : self->sellTrigger).onNext(rx::Unit{});
        });
    };
    center.addObserver(BVNotificationName::landscapeBuyKey, [landscape](const sys::Notification&) { landscape(true); }, bag);
    center.addObserver(BVNotificationName::landscapeSellKey, [landscape](const sys::Notification&) { landscape(false); }, bag);
    center.addObserver(BVNotificationName::loginSuccess, [self](const sys::Notification&) {
        if (self) self->isUserLoggedIn.accept(isLoggedIn());
    }, bag);
    // Sets false outright, so the result does not depend on whether the session has already been
    // cleared when the notice arrives.
    center.addObserver(BVNotificationName::signOut, [self](const sys::Notification&) {
        if (self) self->isUserLoggedIn.accept(false);
    }, bag);
    sys::observe(center, BVNotificationName::switchOneClickOpen).subscribe([self](const BVOneClickSwitch& change) {
        // The first test asks whether the change carries a value, not whether it is true: a change
        // holding false is accepted and switches one-click orders off.
        if (self && change.on) self->quickOrderEnabled.accept(*change.on);
    }).disposed(bag);
}

bool BVDetailBottomView::showsOneClick() const {
    return quickOrderEnabled.value() && isMarketOpen.value() && isUserLoggedIn.value();
}

// Reads the state last applied, not the relays, so the height agrees with the clipping set in
// applyOneClick.
double BVDetailBottomView::oneClickHeight() const { return m_showsOneClick ? scaledToWidth(kDetailBottom.oneClickHeight) : 0; }

void BVDetailBottomView::applyOneClick() {
    const bool show = showsOneClick();
    // The clipping is compared as well because m_showsOneClick starts false: a first result of
    // false would otherwise return before the hidden bar had been clipped. Later calls with
    // nothing new skip the layout.
    if (show == m_showsOneClick && m_oneClick->clipsToBounds() == !show) return;
    m_showsOneClick = show;
    // A hidden bar has height zero, and clipping keeps its children from drawing outside that
    // frame.
    m_oneClick->setClipsToBounds(!show);
    setNeedsLayout();
}

// Sign-in comes first. With one-click orders on but the market closed, a tap still goes to the
// plain trigger.
void BVDetailBottomView::priceTapped(bool buy) {
    if (!isLoggedIn()) return openLogin();
    if (quickOrderEnabled.value() && isMarketOpen.value()) (buy ? buyOneClickTrigger : sellOneClickTrigger).onNext(rx::Unit{});
    else (buy ? buyTrigger : sellTrigger).onNext(rx::Unit{});
}

// The keyboard is dismissed before either way out, so it does not stay up over the login screen.
// The change button has no side of its own and uses the buy stream.
void BVDetailBottomView::changeButtonAction() {
    kit::KeyboardManager::resignFirstResponder();
    if (!isLoggedIn()) return openLogin();
    buyTrigger.onNext(rx::Unit{});
}

void BVDetailBottomView::openLogin() { appNavigator().open(QStringLiteral("bv://user/login"), owningViewController(this)); }

// Accepting the relay may already ask for layout through applyOneClick. It is asked for again
// because the tag is measured during layout and its state changes even when the one-click bar's
// does not.
void BVDetailBottomView::updateMarketClosed(bool closed) {
    isMarketOpen.accept(!closed);
    m_tagView->updateTag(closed);
    setNeedsLayout();
}

void BVDetailBottomView::updateLotUnit(const QString& unit) {
    UnitTextField* field = m_oneClick->editView()->editTextField();
    // The unit is a plain field, so the label has to be laid out explicitly after it is set.
    field->unit = unit;
    field->layoutUnitLabel();
}

// The hint and the field get the same limits and must change together: "0.01" and "50" read as
// "0.01-50" after the localized words.
void BVDetailBottomView::updateLotRange(const QString& min, const QString& max) {
    m_oneClick->tipView()->setContent(sys::localized(QStringLiteral("可输入范围")) + QStringLiteral(": ") + min + QLatin1Char('-') + max);
    m_oneClick->editView()->setRange(min, max);
    m_oneClick->setNeedsLayout();
}

void BVDetailBottomView::updateCurrentMulti(const QString& multi) {
    m_oneClick->levelButton()->updateSelection(multi);
    m_oneClick->setNeedsLayout();
}

// The level button takes the list back to front: 50, 100, 200 becomes 200, 100, 50.
void BVDetailBottomView::updateMultis(const QStringList& multis) {
    QStringList reversed(multis.rbegin(), multis.rend());
    m_oneClick->levelButton()->multis = reversed;
}

void BVDetailBottomView::updateCashDeposit(const std::pair<double, double>& bases) { m_oneClick->levelButton()->cashDeposit.accept(bases); }

// The first margin is the buy side's, the second the sell side's.
void BVDetailBottomView::updatePayCashDeposit(const std::pair<QString, QString>& margins) {
    m_oneClick->cashView()->buyCashLabel()->setText(margins.first);
    m_oneClick->cashView()->sellCashLabel()->setText(margins.second);
    m_oneClick->cashView()->setNeedsLayout();
}

void BVDetailBottomView::updateIsSelected(bool selected) { m_collect->setSelected(selected); }

// Zero hides the badge. Layout is needed because the badge's width follows the number's.
void BVDetailBottomView::updateAlertCount(qint64 count) {
    m_earlyBadge->setHidden(count == 0);
    m_earlyNumber->setText(QString::number(count));
    setNeedsLayout();
}

void BVDetailBottomView::updateBuyPrice(const QString& price) { m_buy->setValue(price); }
void BVDetailBottomView::updateSellPrice(const QString& price) { m_sell->setValue(price); }

void BVDetailBottomView::layoutSubviews() {
    const QRectF b = bounds();
    const double w = b.width();
    // Positions given to the placer count from the leading edge, so one set of numbers serves both
    // reading directions. The one-click bar spans the full width and needs no mirroring.
    const kit::LeadingPlacer place{w, isRightToLeft()};
    m_oneClick->setFrame(QRectF(0, 0, w, oneClickHeight()));
    const double buttonsHeight = scaledToWidth(kDetailBottom.buttonsHeight);
    // Measured from the bottom, so the buttons keep their distance to the safe area when the bar
    // grows taller for the one-click row.
    const double top = b.height() - bottomSafeAreaInset() - scaledToWidth(kDetailBottom.buttonsBottom) - buttonsHeight;
    const double left = scaledToWidth(kDetailBottom.buttonsLeading);
    const double buttonsWidth = std::max(0.0, w - scaledToWidth(kDetailBottom.buttonsTrailing) - left);
    // At scale 1 and a width of 375, the buttons share 375 - 16 - 154 = 205, and each gets 102.5 -
    // 8 = 94.5. Sell runs from 154 to 248.5 and buy from 264.5 to 359, which leaves the gap of 16.
    const double half = buttonsWidth * 0.5 - scaledToWidth(kDetailBottom.buttonsGap / 2);
    place(m_sell, left, top, half, buttonsHeight);
    place(m_buy, left + buttonsWidth - half, top, half, buttonsHeight);
    const QSizeF tag = m_tagView->sizeThatFits({});
    // Centres the tag on the middle of the gap, 264.5 - 8 = 256.5 in the same example, whatever
    // its own width.
    place(m_tagView, left + buttonsWidth - half - scaledToWidth(kDetailBottom.buttonsGap / 2) - tag.width() / 2, top + scaledToWidth(kDetailBottom.tagTop), tag.width(),
          tag.height());
    const double icon = scaledToWidth(kDetailBottom.iconSide);
    const double iconTop = top + (buttonsHeight - icon) / 2;
    const double iconInset = scaledToWidth(kDetailBottom.iconInset);
    // At scale 1 the three icons start at 16, 56 and 96.
    place(m_collect, iconInset, iconTop, icon, icon);
    place(m_early, iconInset + icon + iconInset, iconTop, icon, icon);
    place(m_share, iconInset + 2 * (icon + iconInset), iconTop, icon, icon);
    const QSizeF number = m_earlyNumber->sizeThatFits(QSizeF(1e6, 1e6));
    // A number 6 wide needs 14, exactly the least width; one 13 wide gives 21.
    const double badgeWidth = std::max(scaledToWidth(kDetailBottom.badgeHeight), number.width() + scaledToWidth(2 * kDetailBottom.badgePaddingX));
    // The trailing edge is fixed, at 16 + 24 + 16 + 24 + 4 = 84 for scale 1, so a longer number
    // widens the badge towards the leading side: 21 wide, it starts at 63.
    const double badgeTrailing = iconInset + icon + iconInset + icon + scaledToWidth(kDetailBottom.badgeRaise);
    place(m_earlyBadge, badgeTrailing - badgeWidth, iconTop - scaledToWidth(kDetailBottom.badgeRaise), badgeWidth, scaledToWidth(kDetailBottom.badgeHeight));
    m_earlyNumber->setFrame(QRectF(scaledToWidth(kDetailBottom.badgePaddingX), scaledToWidth(kDetailBottom.badgePaddingY), badgeWidth - scaledToWidth(2 * kDetailBottom.badgePaddingX),
                                   scaledToWidth(kDetailBottom.badgeNumberHeight)));
}

#include "moc_BVDetailBottomView.cpp"
