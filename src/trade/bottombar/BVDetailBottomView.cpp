#include "trade/bottombar/BVDetailBottomView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/GlobalPicker.h"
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
#include "sys/NotificationCenter.h"
#include "trade/bottombar/BVDetailOneClickCashView.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/BVDetailOneClickLevelButton.h"
#include "trade/bottombar/BVDetailOneClickOpenView.h"
#include "trade/bottombar/BVDetailOneClickTagView.h"
#include "trade/bottombar/UnitTextField.h"
#include "base/orderform/BVTradeTipView.h"
#include "base/orderform/OrderFormStyle.h"
#include "kit/layout/LeadingPlacer.h"

#include <QPointer>

namespace {

using OrderFormStyle::s;

kit::Button* iconButton(kit::View* parent, const QString& image, const kit::Insets& hitArea, bool tinted) {
    auto* button = new kit::Button;
    kit::Image picture = kit::Image::named(image);
    if (tinted) {
        button->setBackgroundImage(picture.withRenderingMode(kit::Image::RenderingMode::Template));
        button->setAlpha(0.8);
        kit::Theme::bind(button, QStringLiteral("tint"), [button](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    }
    button->setHitAreaInsets(hitArea);
    parent->addSubview(button);
    return button;
}

} // namespace

BVTradeDetailBottomPriceView::BVTradeDetailBottomPriceView(bool buy, QWidget* parent) : kit::Button(parent), m_buy(buy) {
    setClipsToBounds(true);
    setCornerRadius(6);
    m_tag = new kit::Label;
    m_tag->setFont(appFont(s(10)));
    m_tag->setTextColor(GlobalPicker::textOnAccent());
    m_tag->setTextAlignment(kit::TextAlignment::Center);
    m_tag->setText(sys::localized(buy ? QStringLiteral("买入") : QStringLiteral("卖出")));
    m_tag->setUserInteractionEnabled(false);
    addSubview(m_tag);
    m_value = new kit::Label;
    m_value->setFont(appFont(s(14), kit::FontWeight::Semibold));
    m_value->setTextColor(GlobalPicker::textOnAccent());
    m_value->setTextAlignment(kit::TextAlignment::Center);
    m_value->setAdjustsFontSizeToFitWidth(true);
    m_value->setMinimumScaleFactor(0.5);
    m_value->setText(QStringLiteral("--"));
    m_value->setUserInteractionEnabled(false);
    addSubview(m_value);
    applyColour();
}

void BVTradeDetailBottomPriceView::applyColour() {
    const auto& colours = BVTradeColorManager::shared();
    setBackgroundColor(m_buy ? colours.selfUpColor() : colours.selfDownColor(), kit::StateNormal);
}

void BVTradeDetailBottomPriceView::setValue(const std::optional<QString>& value) { m_value->setText(value.value_or(QString())); }

void BVTradeDetailBottomPriceView::layoutSubviews() {
    kit::Button::layoutSubviews();
    const QRectF b = bounds();
    const QSizeF tag = m_tag->sizeThatFits(QSizeF(b.width(), 1e6));
    m_tag->setFrame(QRectF(0, s(3), b.width(), tag.height()));
    const QSizeF value = m_value->sizeThatFits(QSizeF(b.width(), 1e6));
    m_value->setFrame(QRectF(3, b.height() - s(3) - value.height(), std::max(0.0, b.width() - 6), value.height()));
}

BVDetailBottomView::BVDetailBottomView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    setShadow({GlobalPicker::instrumentBarShadow(), {0, -4}, 5, 1});
    quickOrderEnabled.accept(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    isUserLoggedIn.accept(isLoggedIn());

    m_oneClick = new BVDetailOneClickOpenView;
    addSubview(m_oneClick);
    m_sell = new BVTradeDetailBottomPriceView(false);
    m_buy = new BVTradeDetailBottomPriceView(true);
    addSubview(m_sell);
    addSubview(m_buy);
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
    m_earlyBadge->setCornerRadius(s(7));
    m_earlyBadge->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_earlyBadge->setHidden(true);
    addSubview(m_earlyBadge);
    m_earlyNumber = new kit::Label;
    m_earlyNumber->setFont(appFont(s(10), kit::FontWeight::Medium));
    m_earlyNumber->setTextColor(GlobalPicker::textOnAccent());
    m_earlyNumber->setTextAlignment(kit::TextAlignment::Center);
    m_earlyBadge->addSubview(m_earlyNumber);
    m_share = iconButton(this, QStringLiteral("quotes_detailsbar_share_24_h2"), {-10, -8, -10, -10}, true);

    m_buy->addAction(kit::ControlEvent::TouchUpInside, [this] { priceTapped(true); });
    m_sell->addAction(kit::ControlEvent::TouchUpInside, [this] { priceTapped(false); });
    m_oneClick->changeButton()->addAction(kit::ControlEvent::TouchUpInside, [this] { changeButtonAction(); });
    m_collect->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (!isLoggedIn()) return openLogin();
        optionalTrigger.onNext(m_collect->isSelected());
    });
    m_early->addAction(kit::ControlEvent::TouchUpInside, [this] { earlyTrigger.onNext(rx::Unit{}); });
    m_share->addAction(kit::ControlEvent::TouchUpInside, [this] { shareTrigger.onNext(rx::Unit{}); });

    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVDetailBottomView> self(this);
    const auto apply = [self](bool) {
        if (self) self->applyOneClick();
    };
    bag.insert(quickOrderEnabled.asObservable().subscribe(apply));
    bag.insert(isMarketOpen.asObservable().subscribe(apply));
    bag.insert(isUserLoggedIn.asObservable().subscribe(apply));

    auto& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(BVNotificationName::switchTradeColor, [self](const sys::Notification&) {
        if (!self) return;
        self->m_buy->applyColour();
        self->m_sell->applyColour();
    }, bag);
    const auto landscape = [self](bool buy) {
        // The landscape screen closes first.
        kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(200), [self, buy] {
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
    center.addObserver(BVNotificationName::signOut, [self](const sys::Notification&) {
        if (self) self->isUserLoggedIn.accept(false);
    }, bag);
    center.addObserver(BVNotificationName::switchOneClickOpen, [self](const sys::Notification& n) {
        const QVariant value = n.userInfo.value(QStringLiteral("value"));
        if (self && value.typeId() == QMetaType::Bool) self->quickOrderEnabled.accept(value.toBool());
    }, bag);
}

bool BVDetailBottomView::showsOneClick() const {
    return quickOrderEnabled.value() && isMarketOpen.value() && isUserLoggedIn.value();
}

double BVDetailBottomView::oneClickHeight() const { return m_showsOneClick ? s(66) : 0; }

void BVDetailBottomView::applyOneClick() {
    const bool show = showsOneClick();
    if (show == m_showsOneClick && m_oneClick->clipsToBounds() == !show) return;
    m_showsOneClick = show;
    m_oneClick->setClipsToBounds(!show);
    setNeedsLayout();
}

void BVDetailBottomView::priceTapped(bool buy) {
    if (!isLoggedIn()) return openLogin();
    if (quickOrderEnabled.value() && isMarketOpen.value()) (buy ? buyOneClickTrigger : sellOneClickTrigger).onNext(rx::Unit{});
    else (buy ? buyTrigger : sellTrigger).onNext(rx::Unit{});
}

void BVDetailBottomView::changeButtonAction() {
    kit::KeyboardManager::resignFirstResponder();
    if (!isLoggedIn()) return openLogin();
    buyTrigger.onNext(rx::Unit{});
}

void BVDetailBottomView::openLogin() { appNavigator().open(QStringLiteral("bv://user/login"), owningViewController(this)); }

void BVDetailBottomView::updateMarketClosed(bool closed) {
    isMarketOpen.accept(!closed);
    m_tagView->updateTag(closed);
    setNeedsLayout();
}

void BVDetailBottomView::updateLotUnit(const QString& unit) {
    UnitTextField* field = m_oneClick->editView()->editTextField();
    field->unit = unit;
    field->layoutUnitLabel();
}

void BVDetailBottomView::updateLotRange(const QString& min, const QString& max) {
    m_oneClick->tipView()->setContent(sys::localized(QStringLiteral("可输入范围")) + QStringLiteral(": ") + min + QLatin1Char('-') + max);
    m_oneClick->editView()->setRange(min, max);
    m_oneClick->setNeedsLayout();
}

void BVDetailBottomView::updateCurrentMulti(const QString& multi) {
    m_oneClick->levelButton()->updateSelection(multi);
    m_oneClick->setNeedsLayout();
}

void BVDetailBottomView::updateMultis(const QStringList& multis) {
    QStringList reversed(multis.rbegin(), multis.rend());
    m_oneClick->levelButton()->multis = reversed;
}

void BVDetailBottomView::updateCashDeposit(const std::pair<double, double>& bases) { m_oneClick->levelButton()->cashDeposit.accept(bases); }

void BVDetailBottomView::updatePayCashDeposit(const std::pair<QString, QString>& margins) {
    m_oneClick->cashView()->buyCashLabel()->setText(margins.first);
    m_oneClick->cashView()->sellCashLabel()->setText(margins.second);
    m_oneClick->cashView()->setNeedsLayout();
}

void BVDetailBottomView::updateIsSelected(bool selected) { m_collect->setSelected(selected); }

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
    const kit::LeadingPlacer place{w, isRightToLeft()};
    m_oneClick->setFrame(QRectF(0, 0, w, oneClickHeight()));
    const double buttonsHeight = s(36);
    const double top = b.height() - bottomSafeAreaInset() - s(10) - buttonsHeight;
    const double left = s(154);
    const double buttonsWidth = std::max(0.0, w - s(16) - left);
    const double half = buttonsWidth * 0.5 - s(8);
    place(m_sell, left, top, half, buttonsHeight);
    place(m_buy, left + buttonsWidth - half, top, half, buttonsHeight);
    const QSizeF tag = m_tagView->sizeThatFits({});
    place(m_tagView, left + buttonsWidth - half - s(8) - tag.width() / 2, top + s(4), tag.width(), tag.height());
    const double icon = s(24);
    const double iconTop = top + (buttonsHeight - icon) / 2;
    place(m_collect, s(16), iconTop, icon, icon);
    place(m_early, s(16) + icon + s(16), iconTop, icon, icon);
    place(m_share, s(16) + 2 * (icon + s(16)), iconTop, icon, icon);
    const QSizeF number = m_earlyNumber->sizeThatFits(QSizeF(1e6, 1e6));
    const double badgeWidth = std::max(s(14), number.width() + s(8));
    const double badgeTrailing = s(16) + icon + s(16) + icon + s(4);
    place(m_earlyBadge, badgeTrailing - badgeWidth, iconTop - s(4), badgeWidth, s(14));
    m_earlyNumber->setFrame(QRectF(s(4), s(2), badgeWidth - s(8), s(10)));
}

#include "moc_BVDetailBottomView.cpp"
