#include "account/panels/BVAccountHeaderView.h"

#include "account/panels/BVAccDeletionRemindView.h"
#include "account/panels/BVAccountUserInfoView.h"
#include "account/panels/BVAccountBalanceView.h"
#include "account/panels/BVAccountHeaderParts.h"
#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/stores/BVStartupStore.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of the stack, scaled where they are used.
struct HeaderStyle {
    double side = 14;
    double top = 10;
    double bannerGap = 6;
    double bannerSpace = 10;
    double panelGap = 12;
    double titleGap = 20;
    double bottom = 12;
};
constexpr HeaderStyle kHeader;

double hs(double v) { return scaledToWidth(v); }

} // namespace

BVAccountHeaderView::BVAccountHeaderView(int kind, QWidget* parent) : kit::View(parent), m_kind(kind < 1 || kind > 8 ? 1 : kind) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_userInfo = new BVAccountUserInfoView;
    addSubview(m_userInfo);
    if (isClosing()) {
        m_remind = new BVAccDeletionRemindView;
        addSubview(m_remind);
        const auto subject = closeTrigger;
        m_remind->closeButton()->addAction(kit::ControlEvent::TouchUpInside, [subject] { subject.onNext(rx::Unit()); });
    }
    m_balance = new BVAccountBalanceView(isDemo());
    addSubview(m_balance);
    if (!isVerified()) {
        m_verification = new BVAccountVerificationView;
        addSubview(m_verification);
    }
    if (isDemo()) {
        m_menu = new BVDemoDealMenuView;
        addSubview(m_menu);
        const auto subject = switchToRealTrigger;
        m_menu->switchToRealTrigger.asObservable().subscribe([subject](const rx::Unit&) { subject.onNext(rx::Unit()); }).disposed(objectDisposeBag(this));
    } else {
        m_payouts = new BVAccountRealPayoutsView;
        addSubview(m_payouts);
        m_moreTitle = new kit::Label(sys::localized(QStringLiteral("更多服务")));
        kit::themeTextColor(m_moreTitle, GlobalPicker::themeTextSoft());
        addSubview(m_moreTitle);
        QPointer<BVAccountHeaderView> weak(this);
        BVStartupStore::shared().uiConfigClose().asObservable().subscribe([weak](bool closed) {
            if (!weak) return;
            weak->m_uiConfigClose = closed;
            weak->m_payouts->setHidden(closed);
            weak->setNeedsLayout();
        }).disposed(objectDisposeBag(this));
    }
}

BVAccountHeaderView::~BVAccountHeaderView() = default;

double BVAccountHeaderView::heightForWidth(double width) const {
    const double inner = width - 2 * hs(kHeader.side);
    double y = hs(kHeader.top) + hs(BVAccountUserInfoView::designHeight);
    if (m_remind) y += hs(kHeader.bannerGap) + m_remind->heightForWidth(inner) + hs(kHeader.bannerSpace);
    y += hs(kHeader.panelGap) + hs(BVAccountBalanceView::designHeight);
    if (m_verification) y += hs(kHeader.panelGap) + m_verification->heightForWidth(inner);
    if (m_menu) y += hs(BVDemoDealMenuView::designHeight);
    if (m_payouts && !m_uiConfigClose) y += hs(BVAccountRealPayoutsView::designHeight);
    if (m_moreTitle) {
        m_moreTitle->setFont(appFont(hs(15), kit::FontWeight::Semibold));
        y += hs(kHeader.titleGap) + m_moreTitle->intrinsicContentSize().height();
    }
    return y + hs(kHeader.bottom);
}

void BVAccountHeaderView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    const double side = hs(kHeader.side);
    const double inner = w - 2 * side;
    double y = hs(kHeader.top);
    m_userInfo->setFrame({0, y, w, hs(BVAccountUserInfoView::designHeight)});
    y += hs(BVAccountUserInfoView::designHeight);
    if (m_remind) {
        y += hs(kHeader.bannerGap);
        const double banner = m_remind->heightForWidth(inner);
        m_remind->setFrame({side, y, inner, banner});
        y += banner + hs(kHeader.bannerSpace);
    }
    y += hs(kHeader.panelGap);
    m_balance->setFrame({side, y, inner, hs(BVAccountBalanceView::designHeight)});
    y += hs(BVAccountBalanceView::designHeight);
    if (m_verification) {
        y += hs(kHeader.panelGap);
        const double panel = m_verification->heightForWidth(inner);
        m_verification->setFrame({side, y, inner, panel});
        y += panel;
    }
    if (m_menu) {
        m_menu->setFrame({side, y, inner, hs(BVDemoDealMenuView::designHeight)});
        y += hs(BVDemoDealMenuView::designHeight);
    }
    if (m_payouts && !m_uiConfigClose) {
        m_payouts->setFrame({0, y, w, hs(BVAccountRealPayoutsView::designHeight)});
        y += hs(BVAccountRealPayoutsView::designHeight);
    }
    if (m_moreTitle) {
        m_moreTitle->setFont(appFont(hs(15), kit::FontWeight::Semibold));
        const QSizeF title = m_moreTitle->intrinsicContentSize();
        QRectF frame(side, y + hs(kHeader.titleGap), title.width(), title.height());
        if (isInterfaceRightToLeft()) frame.moveLeft(w - frame.right());
        m_moreTitle->setFrame(frame);
    }
    const double height = heightForWidth(w);
    if (height != m_reported) {
        m_reported = height;
        if (updateHeaderHeight) updateHeaderHeight(height);
    }
}

#include "moc_BVAccountHeaderView.cpp"
