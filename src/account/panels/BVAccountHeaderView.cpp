#include "account/panels/BVAccountHeaderView.h"

#include "account/panels/BVAccDeletionRemindView.h"
#include "account/panels/BVAccountUserInfoView.h"
#include "account/panels/BVAccountBalanceView.h"
#include "account/panels/BVAccountFooterView.h"
#include "account/panels/BVAccountRealPayoutsView.h"
#include "account/panels/BVAccountVerificationView.h"
#include "account/panels/BVDemoDealMenuView.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QDebug>
#include <algorithm>

namespace {

// Design lengths of the stack, scaled where they are used.
struct HeaderStyle {
    double side = 14;
    double gap = 6;            // under the user block
    double remindSpace = 10;   // the spacer under the closing banner
    double verifyGap = 10;     // above the identity panel
    double titleArea = 36;     // the real headers' "更多服务" area
    double titleLeading = 20;
    double titleBottom = 14;
    double noPayoutsSpace = 16;  // the real headers' room above the title without the deposit row
    double demoShortfall = 4;    // the demo closing kinds end this far above the menu's bottom
    double moreTitleFont = 15;
};
constexpr HeaderStyle kHeader;

} // namespace

BVAccountHeaderView::BVAccountHeaderView(int kind, const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent) : kit::View(parent), m_kind(kind < 1 || kind > 8 ? 1 : kind) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_userInfo = new BVAccountUserInfoView(user);
    addSubview(m_userInfo);
    if (isClosing()) {
        m_remind = new BVAccDeletionRemindView;
        m_remindSpace = new kit::View;
        m_remindSpace->setBackgroundColor(Qt::transparent);
        addSubview(m_remind);
        addSubview(m_remindSpace);
        const auto subject = closeTrigger;
        m_remind->closeButton()->addAction(kit::ControlEvent::TouchUpInside, [subject] { subject.onNext(rx::Unit()); });
    }
    if (isDemo()) {
        m_balance = new BVAccountDemoBalanceView;
        addSubview(m_balance);
    } else {
        m_balance = new BVAccountBalanceView;
        m_property = new BVAccountRealPropertyView;
        addSubview(m_balance);
        addSubview(m_property);
    }
    if (!isVerified()) {
        m_verification = new BVAccountVerificationView(user);
        addSubview(m_verification);
    }
    if (isDemo()) {
        m_menu = new BVDemoDealMenuView;
        addSubview(m_menu);
        const auto subject = switchToRealTrigger;
        m_menu->switchToRealTrigger.asObservable().subscribe([subject](const rx::Unit&) { subject.onNext(rx::Unit()); }).disposed(objectDisposeBag(this));
    } else {
        m_payouts = new BVAccountRealPayoutsView(user);
        addSubview(m_payouts);
        m_moreTitle = new kit::Label(sys::localized(QStringLiteral("更多服务")));
        kit::themeTextColor(m_moreTitle, GlobalPicker::themeTextSoft());
        addSubview(m_moreTitle);
        // The stack follows the switch whenever it changes, not only as it stood at creation.
        QPointer<BVAccountHeaderView> weak(this);
        BVUIConfigStore::shared().uiConfigClose().asObservable().subscribe([weak](bool closed) {
            if (!weak) return;
            weak->m_uiConfigClose = closed;
            weak->m_balance->setHidden(!closed);
            weak->m_property->setHidden(closed);
            weak->m_payouts->setHidden(closed);
            weak->setNeedsLayout();
        }).disposed(objectDisposeBag(this));
    }
}

// Released, the header says so on the console under the name of its kind.
BVAccountHeaderView::~BVAccountHeaderView() {
    static const char* const names[] = {"BVAccountRealHeaderView",      "BVAccountRealUnverifiedHeaderView", "BVAccountRealCloseHeaderView",
                                        "BVAccountRealCloseUnverifiedHeaderView", "BVAccountDemoHeaderView", "BVAccountDemoUnverifiedHeaderView",
                                        "BVAccountDemoCloseHeaderView", "BVAccountDemoCloseUnverifiedHeaderView"};
    qInfo().noquote() << QString::fromLatin1(names[std::clamp(m_kind, 1, 8) - 1]) + QStringLiteral(" deinit");
}

double BVAccountHeaderView::heightForWidth(double width) const {
    const double inner = width - 2 * scaledToWidth(kHeader.side);
    const double remind = m_remind ? m_remind->heightForWidth(inner) : 0;
    const double verification = m_verification ? m_verification->heightForWidth(inner) : 0;
    if (isDemo()) {
        // 278 (66 + 6 + 98 + 108), the identity panel 10 below the balance, the closing kinds 4
        // short of their stack.
        double height = scaledToWidth(userInfoHeight + kHeader.gap + BVAccountBalanceView::designHeight + demoMenuHeight);
        if (m_verification) height += scaledToWidth(kHeader.verifyGap) + verification;
        if (m_remind) height += remind + scaledToWidth(kHeader.remindSpace - kHeader.demoShortfall);
        return height;
    }
    const double money = m_uiConfigClose ? scaledToWidth(BVAccountBalanceView::designHeight) : m_property->heightForWidth(inner);
    double height = scaledToWidth(m_uiConfigClose ? kHeader.noPayoutsSpace : payoutsHeight)
                    + scaledToWidth(userInfoHeight + kHeader.gap + kHeader.titleArea) + money;
    if (m_remind) height += scaledToWidth(kHeader.remindSpace) + remind;
    if (m_verification) height += scaledToWidth(kHeader.verifyGap) + verification;
    return height;
}

void BVAccountHeaderView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    const double side = scaledToWidth(kHeader.side);
    const double inner = w - 2 * side;
    m_userInfo->setFrame({0, 0, w, scaledToWidth(userInfoHeight)});
    double y = scaledToWidth(userInfoHeight + kHeader.gap);
    if (m_remind) {
        const double banner = m_remind->heightForWidth(inner);
        m_remind->setFrame({side, y, inner, banner});
        m_remindSpace->setFrame({side, y + banner, inner, scaledToWidth(kHeader.remindSpace)});
        y += banner + scaledToWidth(kHeader.remindSpace);
    }
    kit::View* money = m_balance;
    double moneyHeight = scaledToWidth(BVAccountBalanceView::designHeight);
    if (m_property && !m_uiConfigClose) {
        money = m_property;
        moneyHeight = m_property->heightForWidth(inner);
    }
    money->setFrame({side, y, inner, moneyHeight});
    y += moneyHeight;
    if (m_verification) {
        y += scaledToWidth(kHeader.verifyGap);
        const double panel = m_verification->heightForWidth(inner);
        m_verification->setFrame({side, y, inner, panel});
        y += panel;
    }
    if (m_menu) m_menu->setFrame({side, y, inner, scaledToWidth(demoMenuHeight)});
    if (m_payouts && !m_uiConfigClose) m_payouts->setFrame({0, y, w, scaledToWidth(payoutsHeight)});
    const double height = heightForWidth(w);
    if (m_moreTitle) {
        m_moreTitle->setFont(appFont(scaledToWidth(kHeader.moreTitleFont), kit::FontWeight::Semibold));
        const QSizeF title = m_moreTitle->intrinsicContentSize();
        kit::LeadingPlacer{w, isInterfaceRightToLeft()}(m_moreTitle, scaledToWidth(kHeader.titleLeading), height - scaledToWidth(kHeader.titleBottom) - title.height(), title.width(),
                                                         title.height());
    }
    // Every pass reports, whether or not the height changed; the header sizes itself too, so
    // that it stands right without a page to answer.
    setFrame({0, 0, w, height});
    if (updateHeaderHeight) updateHeaderHeight(height);
}

#include "moc_BVAccountHeaderView.cpp"
