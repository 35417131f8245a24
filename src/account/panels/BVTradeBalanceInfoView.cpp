/*
 * Shows one funds figure with its title, an optional badge and an arrow, and turns taps into open
 * and close notifications. The constructor builds the subviews, then subscribes to the two stores,
 * to notifications and to its own tap subject. Store values end up in the labels, and both
 * intrinsicContentSize() and layoutSubviews() measure those labels, so a text that changes size
 * must invalidate both. Taps run through a throttled subject to tapStep(), which turns the arrow,
 * flips m_isOpen and posts the new state; a balanceTransform notification puts an open button back
 * to closed.
 */
#include "account/panels/BVTradeBalanceInfoView.h"

#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "sys/Notification.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>
#include <algorithm>
#include <chrono>
#include <numbers>

namespace {
// Design lengths of the balance figure and its title.
struct TradeBalanceInfoStyle {
    double textFont = 10;        // the title and the demo badge
    double trailing = 32;        // the texts stop short of the trailing edge by this
    double arrowSide = 8;
    double arrowTrailing = 16;   // the arrow's trailing side from the trailing edge
    double badgeHeight = 14;
    double badgeInset = 3;       // the badge's text from its sides
    double badgeGap = 6;         // between the badge and the figure
};
constexpr TradeBalanceInfoStyle kTradeBalanceInfo;

// Unscaled: the figure's font size and the badge's corner radius.
constexpr double kBalanceValueFont = 12;
constexpr double kDemoBadgeRadius = 2;
} // namespace

struct BVTradeBalanceInfoView::Private {
    rx::PublishSubject<rx::Unit> taps;
};

BVTradeBalanceInfoView::BVTradeBalanceInfoView(QWidget* parent)
    : BVTradeBalanceInfoView(&BVAccountStore::shared(), &BVFundsStore::shared(), parent) {}

// The stores are used during construction and not kept as members; what lasts are the
// subscriptions, which end with this object's dispose bag.
BVTradeBalanceInfoView::BVTradeBalanceInfoView(BVAccountStore* account, BVFundsStore* funds, QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>()) {
    setBackgroundColor(Qt::transparent);
    // This is the starting state; the loginSuccess and signOut observers below change it
    // afterwards.
    setHidden(!isLoggedIn());
    // The subview pointers have no initial value, so they must be set before a subscription below
    // can deliver to them.
    setupUI();

    QPointer<BVTradeBalanceInfoView> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    const rx::SchedulerPtr main = rx::SharingScheduler::current();
    account->demoAccount().asObservable()
        .observeOn(main)
        .subscribe([weak](const QString& account) {
            if (!weak) return;
            // "0" is the account without a badge; another string, even an empty one, shows it. The
            // text is cleared as well as the view hidden, because intrinsicContentSize() measures
            // the label whether or not the badge is visible.
            const bool hidden = account == QLatin1String("0");
            weak->m_demoLabel->setText(hidden ? QString() : sys::localized(QStringLiteral("模拟")));
            weak->m_demoView->setHidden(hidden);
            weak->invalidateIntrinsicContentSize();
            weak->setNeedsLayout();
        })
        .disposed(bag);
    funds->fundsPanelSelectIndex().asObservable()
        .subscribe([weak](int index) {
            if (!weak) return;
            weak->m_titleLabel->setText(balanceFigureTitles().value(index));
            weak->invalidateIntrinsicContentSize();
            weak->setNeedsLayout();
        })
        .disposed(bag);
    // Empty panels are dropped, so the figure keeps its last value while the store has no panel,
    // and nothing is shown until both an index and a panel have arrived.
    auto panels = funds->fundsPanel().asObservable().compactMap([](const std::optional<FundsPanelModel>& panel) { return panel; });
    rx::combineLatest(funds->fundsPanelSelectIndex().asObservable(), panels)
        .observeOn(main)
        .subscribe([weak](const std::tuple<int, FundsPanelModel>& pair) {
            if (!weak) return;
            const auto& [index, panel] = pair;
            // Measured before the new text goes in, for the comparison that decides below whether
            // a new layout is needed.
            const QSizeF before = weak->m_valueLabel->intrinsicContentSize();
            weak->m_valueLabel->setValue(balanceFigureText(index, balanceFigureValue(panel, index)));
            // An invalid colour means the theme's own. At index 1 a floating result of 12.5 takes
            // the up colour, -3 the down colour, and 0 stays with the theme; at index 5 the margin
            // level decides, if it yields a colour.
            QColor fixed;
            if (index == 1 && panel.floatingPnL != 0)
                fixed = panel.floatingPnL > 0 ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
            if (index == 5) fixed = marginLevelColor(panel).value_or(QColor());
            weak->m_fixedValueColor = fixed;
            // Must come before the early return: a result can change sign without changing size,
            // and the colour still has to follow.
            weak->applyValueColor();
            // A figure of the same size (a live balance moving a digit) keeps every frame.
            if (weak->m_valueLabel->intrinsicContentSize() == before) return;
            weak->invalidateIntrinsicContentSize();
            weak->setNeedsLayout();
        })
        .disposed(bag);
    // The gesture and direct calls of tap() both come through here, so neither can flip m_isOpen
    // faster than the throttle allows.
    d->taps.asObservable()
        .throttle(std::chrono::milliseconds(500), main)
        .subscribe([weak](const rx::Unit&) {
            if (weak) weak->tapStep();
        })
        .disposed(bag);

    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(BVNotificationName::loginSuccess, [weak](const sys::Notification&) {
        if (weak) weak->setHidden(false);
    }, bag);
    center.addObserver(BVNotificationName::signOut, [weak](const sys::Notification&) {
        if (weak) weak->setHidden(true);
    }, bag);
    sys::observe(center, BVNotificationName::switchSecretMode).subscribe([weak](const BVSecretModeSwitch& change) {
        if (weak) weak->m_valueLabel->setSecureMode(change.on);
    }).disposed(bag);
    center.addObserver(BVNotificationName::balanceTransform, [weak](const sys::Notification&) {
        // Ignored when already closed, or the arrow would turn without a change of state. The half
        // turn forward undoes the half turn back that opening made: 0 to -π on the tap, then to 0
        // here. Nothing is posted.
        if (!weak || !weak->m_isOpen) return;
        weak->m_isOpen = false;
        weak->turnArrow(std::numbers::pi);
    }, bag);
    auto* recogniser = new kit::TapGestureRecognizer(this);
    recogniser->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->tap();
    });
    addGestureRecognizer(recogniser);
}

// Defined here because destroying the unique_ptr needs the complete Private, which the header only
// declares.
BVTradeBalanceInfoView::~BVTradeBalanceInfoView() = default;

void BVTradeBalanceInfoView::setupUI() {
    m_titleLabel = new kit::Label;
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextSecondary());
    // The name hugs the trailing side in either script direction.
    m_titleLabel->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    m_valueLabel = new BVSecureLabel;
    // Squeezed by the titles beside it, the figure shrinks rather than losing its first digits.
    m_valueLabel->setAdjustsFontSizeToFitWidth(true);
    m_valueLabel->setMinimumScaleFactor(0.6);
    // A template image is drawn in the tint colour, which the theme binding below supplies.
    m_iconViewImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_demoView = new kit::View;
    m_demoView->setBackgroundColor(GlobalPicker::demoPurple());
    m_demoView->setCornerRadius(kDemoBadgeRadius);
    m_demoView->setClipsToBounds(true);
    m_demoLabel = new kit::Label;
    m_demoLabel->setTextColor(GlobalPicker::textOnAccent());
    m_demoLabel->setTextAlignment(kit::TextAlignment::Center);
    m_demoView->addSubview(m_demoLabel);
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_iconViewImageView, m_demoView}) {
        // Touches pass through the subviews to the tap recogniser on this view.
        view->setUserInteractionEnabled(false);
        addSubview(view);
    }
    // intrinsicContentSize() does not set fonts itself, so they must be in place before the first
    // measurement.
    applyFonts();
    QPointer<BVTradeBalanceInfoView> weak(this);
    // The figure is not bound to a theme colour directly as the title is: a fixed colour has to
    // survive a change of theme, so applyValueColor() chooses again.
    kit::Theme::bind(this, QStringLiteral("balanceInfo"), [weak](int index) {
        if (!weak) return;
        weak->m_iconViewImageView->setTintColor(GlobalPicker::themeTextPrimary().at(index));
        weak->applyValueColor();
    });
}

void BVTradeBalanceInfoView::applyValueColor() {
    m_valueLabel->setTextColor(m_fixedValueColor.isValid() ? m_fixedValueColor : GlobalPicker::themeTextPrimary().current());
}

void BVTradeBalanceInfoView::tap() { d->taps.onNext(rx::Unit()); }

void BVTradeBalanceInfoView::turnArrow(double by) {
    // The angle accumulates instead of switching between two values. Opening and closing by taps
    // goes 0, -π, -2π, so the arrow ends upright having turned the same way twice.
    m_arrowRotation += by;
    QPointer<kit::ImageView> arrow(m_iconViewImageView);
    const double angle = m_arrowRotation;
    kit::animate(0.3, [arrow, angle] {
        if (arrow) arrow->setRotation(angle);
    });
}

void BVTradeBalanceInfoView::tapStep() {
    turnArrow(-std::numbers::pi);
    // Flipped before posting, so an observer that reads isOpen() in answer finds the state the
    // message carries.
    m_isOpen = !m_isOpen;
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    sys::post(center, BVNotificationName::balanceInfo, BVPanelToggle{.open = m_isOpen}, QVariant::fromValue<QObject*>(this));
    // Sent on opening and on closing alike, and in both cases it asks for a close without
    // animation.
    sys::post(center, BVNotificationName::positionUser, BVPanelToggle{.open = false, .animated = false});
}

// Runs again on each layout, so the scaled title and badge fonts follow the screen's width; the
// figure's size is fixed.
void BVTradeBalanceInfoView::applyFonts() {
    m_titleLabel->setFont(appFont(scaledToWidth(kTradeBalanceInfo.textFont)));
    m_valueLabel->setFont(appFont(kBalanceValueFont, kit::FontWeight::Semibold));
    m_demoLabel->setFont(appFont(scaledToWidth(kTradeBalanceInfo.textFont)));
}

QSizeF BVTradeBalanceInfoView::intrinsicContentSize() const {
    const auto& st = kTradeBalanceInfo;
    const double trailing = scaledToWidth(st.trailing);
    // A hidden badge has no text: its insets remain.
    const double badge = m_demoLabel->intrinsicContentSize().width() + scaledToWidth(2 * st.badgeInset);
    // With unscaled lengths, a badge text of 20 and a figure of 60 need 20 + 6 + 6 + 60 + 32 =
    // 124. A title of 50 needs 82, so the width is 124.
    const double valueRow = badge + scaledToWidth(st.badgeGap) + m_valueLabel->intrinsicContentSize().width() + trailing;
    const double titleRow = m_titleLabel->intrinsicContentSize().width() + trailing;
    return {std::max(valueRow, titleRow), -1};
}

void BVTradeBalanceInfoView::layoutSubviews() {
    applyFonts();
    const QRectF b = bounds();
    // The two rows meet at the centre: in a height of 40 a figure 14 high runs from 6 to 20, and
    // the title starts at 20.
    const double centre = b.height() / 2;
    const bool rtl = isInterfaceRightToLeft();
    // Places a frame measured from the leading edge.
    const kit::LeadingPlacer place{b.width(), rtl};
    const auto& st = kTradeBalanceInfo;
    const double trailing = scaledToWidth(st.trailing);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    place(m_titleLabel, 0, centre, std::max(0.0, b.width() - trailing), title.height());
    QSizeF value = m_valueLabel->intrinsicContentSize();
    // The figure may take all the width up to the trailing margin; beyond that its frame is cut
    // and the label's font shrinks to fit.
    value.setWidth(std::min(value.width(), std::max(0.0, b.width() - trailing)));
    const double valueLeading = b.width() - trailing - value.width();
    place(m_valueLabel, valueLeading, centre - value.height(), value.width(), value.height());
    const double valueCentre = centre - value.height() / 2;
    const double arrow = scaledToWidth(st.arrowSide);
    place(m_iconViewImageView, b.width() - scaledToWidth(st.arrowTrailing) - arrow, valueCentre - arrow / 2, arrow, arrow);
    const double badgeHeight = scaledToWidth(st.badgeHeight);
    // The badge fills the room before the figure instead of hugging its text. At the intrinsic
    // width of 124 the figure starts at 32, the badge is 26 wide and its label 20, exactly the
    // text; a wider view stretches the badge.
    const double badgeWidth = std::max(0.0, valueLeading - scaledToWidth(st.badgeGap));
    place(m_demoView, 0, valueCentre - badgeHeight / 2, badgeWidth, badgeHeight);
    const double inset = scaledToWidth(st.badgeInset);
    // This frame is in the badge's own coordinates and has equal insets, so it needs no mirroring
    // for right-to-left.
    m_demoLabel->setFrame({inset, 0, std::max(0.0, badgeWidth - 2 * inset), badgeHeight});
}

#include "moc_BVTradeBalanceInfoView.cpp"
