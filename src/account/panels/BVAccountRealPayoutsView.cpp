#include "account/panels/BVAccountRealPayoutsView.h"

#include "shared/panels/BVAccountPayoutButton.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "account/palette/AccountPalette.h"
#include "account/panels/BVAccountHeaderLayout.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>
#include <QDebug>

using BVAccountHeaderLayout::leading;

namespace {
// Design lengths of the two funds buttons.
struct RealPayoutsStyle {
    double sideInset = 14;      // the buttons from the view's sides
    double top = 16;
    double halfGap = 7;         // each button from the middle
    double buttonHeight = 42;
};
constexpr RealPayoutsStyle kRealPayouts;
} // namespace

BVAccountRealPayoutsView::BVAccountRealPayoutsView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent) : kit::View(parent) {
    m_payout = new BVAccountPayoutButton;
    m_deposit = new BVAccountDepositButton;
    addSubview(m_payout);
    addSubview(m_deposit);
    QPointer<BVAccountRealPayoutsView> weak(this);
    m_payout->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->withdrawAction();
    });
    m_deposit->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->depositAction();
    });
    user.subscribe([weak](const std::optional<BVUserModel>& user) {
        if (weak && user) weak->m_isRealName = user->isRealName;
    }).disposed(objectDisposeBag(this));
}

BVAccountRealPayoutsView::~BVAccountRealPayoutsView() { qInfo().noquote() << QStringLiteral("BVAccountRealPayoutsView deinit"); }

void BVAccountRealPayoutsView::withdrawAction() {
    fundsAction(QStringLiteral("bv://account/withdraw/funds"), sys::localized(QStringLiteral("请先完成身份验证，再申请出金")));
}

void BVAccountRealPayoutsView::depositAction() {
    fundsAction(QStringLiteral("bv://account/deposit"), sys::localized(QStringLiteral("请先完成身份验证，才能入金交易")));
}

void BVAccountRealPayoutsView::fundsAction(const QString& route, const QString& tip) {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    QPointer<kit::NavigationController> navigation(owner->navigationController());
    if (m_isRealName == QLatin1String("1")) {
        if (navigation) appNavigator().open(route, navigation);
        return;
    }
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = tip;
    // The state when the user continues: the record may have changed while the sheet was up, and a
    // view gone by then leads to the status screen.
    QPointer<BVAccountRealPayoutsView> weak(this);
    sheet->completion = [navigation, weak] {
        if (navigation) BVVerificationRoutes::openForStatus(navigation, weak ? weak->m_isRealName : QString());
    };
    presentPanModal(owner, sheet);
}

void BVAccountRealPayoutsView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    const auto& st = kRealPayouts;
    const double width = w / 2 - scaledToWidth(st.halfGap) - scaledToWidth(st.sideInset);
    m_payout->setFrame(leading({scaledToWidth(st.sideInset), scaledToWidth(st.top), width, scaledToWidth(st.buttonHeight)}, w));
    m_deposit->setFrame(leading({w / 2 + scaledToWidth(st.halfGap), scaledToWidth(st.top), width, scaledToWidth(st.buttonHeight)}, w));
}

#include "moc_BVAccountRealPayoutsView.cpp"
