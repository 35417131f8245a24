#include "account/panels/BVAccountBalanceView.h"

#include "account/panels/BVTradeBalanceSelectViewModel.h"
#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/widgets/BVSecureLabel.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVURLNavigator.h"
#include "foundation/FundsPanelModel.h"
#include "foundation/GlobalPicker.h"
#include "foundation/TextHelpers.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

namespace {

// Design lengths of the panel, scaled where they are used.
struct BalanceStyle {
    double side = 14;
    double titleTop = 16;
    double valueTop = 44;
    double helpSize = 12;
    double eyeSize = 16;
    double gap = 6;
};
constexpr BalanceStyle kBalance;

double bs(double v) { return scaledToWidth(v); }

kit::Button* iconButton(const char* image) {
    auto* button = new kit::Button;
    button->setImage(kit::Image::named(QString::fromLatin1(image)));
    button->setAlpha(0.5);
    button->setHitAreaInsets({-10, -15, -10, -15});
    return button;
}

} // namespace

BVAccountBalanceView::BVAccountBalanceView(bool demo, QWidget* parent) : kit::View(parent), m_demo(demo) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(isIPad() ? 22 : 14);
    setClipsToBounds(true);
    m_equityTitle = new kit::Label(sys::localized(QStringLiteral("净值")) + QStringLiteral("(USD)"));
    m_usableTitle = new kit::Label(sys::localized(QStringLiteral("可用余额")));
    m_equity = new BVSecureLabel;
    m_usable = new BVSecureLabel;
    for (kit::Label* label : {m_equityTitle, m_usableTitle, static_cast<kit::Label*>(m_equity), static_cast<kit::Label*>(m_usable)}) {
        kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
        label->setTextAlignment(kit::TextAlignment::Center);
        addSubview(label);
    }
    m_equityTitle->setAlpha(0.7);
    m_usableTitle->setAlpha(0.7);
    m_equityHelp = iconButton("secFloor_dialog");
    m_usableHelp = iconButton("secFloor_dialog");
    m_hide = iconButton("account_eyes_show");
    m_hide->setImage(kit::Image::named(QStringLiteral("account_eyes_hide")), kit::StateSelected);
    m_hide->setSelected(secretModeOn());
    m_line = new kit::View;
    kit::themeBackgroundColor(m_line, GlobalPicker::themeFillSoft());
    m_badge = new kit::Label(sys::localized(demo ? QStringLiteral("模拟账户") : QStringLiteral("真实账户")));
    m_badge->setTextColor(GlobalPicker::textOnAccent());
    m_badge->setBackgroundColor(demo ? GlobalPicker::demoPurple() : GlobalPicker::themeBlueColor());
    m_badge->setTextAlignment(kit::TextAlignment::Center);
    for (kit::View* v : std::initializer_list<kit::View*>{m_equityHelp, m_usableHelp, m_hide, m_line, m_badge}) addSubview(v);
    if (demo) {
        m_addFunds = iconButton("account_add");
        m_addFunds->setAlpha(1);
        addSubview(m_addFunds);
    }

    QPointer<BVAccountBalanceView> weak(this);
    m_equityHelp->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->openHelp(0);
    });
    m_usableHelp->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->openHelp(1);
    });
    m_hide->addAction(kit::ControlEvent::TouchUpInside, [] { toggleSecretMode(); });
    if (m_addFunds)
        m_addFunds->addAction(kit::ControlEvent::TouchUpInside, [weak] {
            if (weak) weak->openAdjustingAssets();
        });
    rx::DisposeBag& bag = objectDisposeBag(this);
    BVFundsStore::shared().fundsPanel().asObservable().subscribe([weak](const std::optional<FundsPanelModel>& panel) {
        if (!weak || !panel) return;
        weak->m_equity->setValue(usdAmountText(panel->equity));
        weak->m_usable->setValue(usdAmountText(panel->usableBalance));
        weak->setNeedsLayout();
    }).disposed(bag);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchSecretMode, [weak](const sys::Notification&) {
        if (weak) weak->m_hide->setSelected(secretModeOn());
    }, bag);
}

BVAccountBalanceView::~BVAccountBalanceView() = default;

void BVAccountBalanceView::openHelp(int tile) {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    const QString title = tile == 0 ? QStringLiteral("净值") : QStringLiteral("可用余额");
    const QString text = tile == 0 ? QStringLiteral("净值描述") : QStringLiteral("可用余额描述");
    appNavigator().open(appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                            {{QStringLiteral("a"), sys::localized(title)}, {QStringLiteral("b"), sys::localized(text)}}),
                        owner);
}

void BVAccountBalanceView::openAdjustingAssets() {
    if (kit::NavigationController* navigation = owningNavigationController(this))
        appNavigator().open(QStringLiteral("bv://account/adjusting/assets"), navigation);
}

void BVAccountBalanceView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    const double h = bounds().height();
    const double half = w / 2;
    const bool rtl = isInterfaceRightToLeft();
    const auto place = [w, rtl](kit::View* view, QRectF frame) {
        if (rtl) frame.moveLeft(w - frame.x() - frame.width());
        view->setFrame(frame);
    };
    m_equityTitle->setFont(appFont(bs(14), kit::FontWeight::Semibold));
    m_usableTitle->setFont(appFont(bs(14), kit::FontWeight::Semibold));
    m_equity->setFont(appFont(bs(16), kit::FontWeight::Semibold));
    m_usable->setFont(appFont(bs(16), kit::FontWeight::Semibold));
    m_badge->setFont(appFont(bs(10), kit::FontWeight::Medium));
    const double titleHeight = m_equityTitle->intrinsicContentSize().height();
    const double valueHeight = m_equity->intrinsicContentSize().height();
    for (int tile = 0; tile < 2; ++tile) {
        const double x = tile * half;
        kit::Label* title = tile == 0 ? m_equityTitle : m_usableTitle;
        BVSecureLabel* value = tile == 0 ? m_equity : m_usable;
        kit::Button* help = tile == 0 ? m_equityHelp : m_usableHelp;
        const double titleWidth = std::min(title->intrinsicContentSize().width(), half - bs(40));
        place(title, {x + (half - titleWidth) / 2, bs(kBalance.titleTop), titleWidth, titleHeight});
        place(help, {x + (half + titleWidth) / 2 + bs(4), bs(kBalance.titleTop) + (titleHeight - bs(kBalance.helpSize)) / 2,
                     bs(kBalance.helpSize), bs(kBalance.helpSize)});
        const double valueWidth = std::min(value->intrinsicContentSize().width(), half - bs(40));
        place(value, {x + (half - valueWidth) / 2, bs(kBalance.valueTop), valueWidth, valueHeight});
        kit::Button* extra = tile == 0 ? m_hide : m_addFunds;
        if (extra)
            place(extra, {x + (half + valueWidth) / 2 + bs(12), bs(kBalance.valueTop) + (valueHeight - bs(kBalance.eyeSize)) / 2,
                          bs(kBalance.eyeSize), bs(kBalance.eyeSize)});
    }
    place(m_line, {half, bs(kBalance.titleTop), 1, h - 2 * bs(kBalance.titleTop)});
    const double badgeWidth = m_badge->intrinsicContentSize().width() + bs(12);
    place(m_badge, {0, 0, badgeWidth, bs(16)});
}

#include "moc_BVAccountBalanceView.cpp"
