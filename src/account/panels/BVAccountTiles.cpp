#include "account/panels/BVAccountTiles.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <QFontMetricsF>
#include <QPointer>
#include <cmath>

namespace BVAccountTiles {

namespace {

// Design lengths shared by the balance tiles' parts.
struct AccountTilesStyle {
    double titleFont = Design::bodyFont;
    double valueFont = Design::subtitleFont;
    double hitVertical = 10;       // the query and eye buttons' touch area above and below
    double queryHitSide = 15;      // the query button's touch area at either side
    double eyeHitLeading = 12;     // the eye button's touch area at the left
    double eyeHitTrailing = 15;    // and at the right
    double queryGap = 4;           // between the title's text and the query button
};
constexpr AccountTilesStyle kAccountTiles;

void openGlossaryFrom(kit::View* from, const char* key) {
    kit::ViewController* owner = owningViewController(from);
    if (!owner) return;
    const QString title = QString::fromUtf8(key);
    const QString route = appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                              {{QStringLiteral("a"), sys::localized(title)},
                                               {QStringLiteral("b"), sys::localized(title + QStringLiteral("描述"))}});
    BVURLNavigator::shared().open(route, owner);
}

} // namespace

void bindAmount(BVSecureLabel* label, BVFundsStore* funds, Figure figure) {
    QPointer<BVSecureLabel> weak(label);
    funds->fundsPanel().asObservable()
        .compactMap([](const std::optional<FundsPanelModel>& panel) { return panel; })
        .observeOn(rx::SharingScheduler::current())
        .subscribe([weak, figure](const FundsPanelModel& panel) {
            if (!weak) return;
            const double value = figure == Figure::equity ? panel.equity : panel.usableBalance;
            weak->setValue(balanceFigureText(0, value));
        })
        .disposed(objectDisposeBag(label));
}

void followSecretMode(kit::View* owner, BVSecureLabel* label, kit::Button* eye) {
    QPointer<BVSecureLabel> weakLabel(label);
    QPointer<kit::Button> weakEye(eye);
    if (eye) eye->setSelected(secretModeOn());
    sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::switchSecretMode)
        .subscribe([weakLabel, weakEye](const BVSecretModeSwitch& change) {
            if (weakEye) weakEye->setSelected(change.on);
            if (weakLabel) weakLabel->setSecureMode(change.on);
        })
        .disposed(objectDisposeBag(owner));
}

void openEquityHelp(kit::View* from) { openGlossaryFrom(from, "净值"); }

void openAvailableBalanceHelp(kit::View* from) { openGlossaryFrom(from, "可用余额"); }

void openAdjustingAssets(kit::View* from) {
    kit::ViewController* owner = owningViewController(from);
    if (!owner || !owner->navigationController()) return;
    BVURLNavigator::shared().open(QStringLiteral("bv://account/adjusting/assets"), owner->navigationController());
}

kit::Label* makeTitleLabel(const QString& text) {
    auto* label = new kit::Label(text);
    label->setTextColor(GlobalPicker::balanceTileTitle());
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setNumberOfLines(2);
    label->setLineBreakMode(kit::LineBreakMode::WordWrap);
    label->setFont(appFont(scaledToWidth(kAccountTiles.titleFont), kit::FontWeight::Semibold));
    return label;
}

BVSecureLabel* makeValueLabel() {
    auto* label = new BVSecureLabel;
    label->setTextColor(GlobalPicker::textOnAccent());
    label->setFont(appFont(scaledToWidth(kAccountTiles.valueFont), kit::FontWeight::Semibold));
    return label;
}

kit::Button* makeQueryButton() {
    auto* button = new kit::Button;
    button->setBackgroundImage(kit::Image::named(QStringLiteral("secFloor_dialog")).withTintColor(GlobalPicker::textOnAccent()));
    button->setAlpha(Opacity::fadedIcon);
    const auto& st = kAccountTiles;
    setHitAreaInsets(button, {scaledToWidth(st.hitVertical), scaledToWidth(st.queryHitSide), scaledToWidth(st.hitVertical), scaledToWidth(st.queryHitSide)});
    return button;
}

kit::Button* makeEyeButton() {
    auto* button = new kit::Button;
    button->setBackgroundImage(kit::Image::named(QStringLiteral("account_eyes_show")).withTintColor(GlobalPicker::textOnAccent()));
    button->setBackgroundImage(kit::Image::named(QStringLiteral("account_eyes_hide")).withTintColor(GlobalPicker::textOnAccent()),
                               kit::StateSelected);
    button->setAlpha(Opacity::fadedIcon);
    const auto& st = kAccountTiles;
    setHitAreaInsets(button, {scaledToWidth(st.hitVertical), scaledToWidth(st.eyeHitLeading), scaledToWidth(st.hitVertical), scaledToWidth(st.eyeHitTrailing)});
    return button;
}

double titleTextWidth(kit::Label* title) {
    const QFontMetricsF metrics(title->font());
    const double bound = std::max(1.0, title->bounds().width());
    return std::ceil(metrics.boundingRect(QRectF(0, 0, bound, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, title->text()).width());
}

double queryButtonGap() { return scaledToWidth(kAccountTiles.queryGap); }

double queryButtonOffset(kit::Label* title) { return titleTextWidth(title) / 2 + queryButtonGap(); }

} // namespace BVAccountTiles
