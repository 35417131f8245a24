#include "trade/market/BVMarketListActions.h"

#include "base/route/BVVerificationRoutes.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/popup/BVOperateTipsView.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "kit/alert/AlertController.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "network/BVConsole.h"
#include "sys/Localization.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/market/BVMarketRowActions.h"

#include <QUrl>

namespace {

QObject* routeContext(kit::ViewController* screen) {
    if (kit::NavigationController* navigation = screen->navigationController()) return navigation;
    return screen;
}

// The kit's alert with one text and a "continue" that runs `completion`.
void showTipAlert(kit::ViewController* screen, const QString& text, std::function<void()> completion) {
    auto* alert = new kit::AlertController(QString(), text);
    alert->addAction({sys::localized(QStringLiteral("取消")), kit::AlertActionStyle::Cancel, {}});
    alert->addAction({sys::localized(QStringLiteral("确定")), kit::AlertActionStyle::Default, std::move(completion)});
    screen->present(alert, true);
}

} // namespace

namespace BVMarketListActions {

void openOrderPage(kit::ViewController* screen, const BVTradeOrderRequest& order) {
    const QVariantMap fields{{QStringLiteral("futureId"), order.futureId},
                             {QStringLiteral("hqProno"), order.quoteCode},
                             {QStringLiteral("orderType"), order.orderType}};
    if (BVRouteScreens::show(BVScreenName::tradeConfig, fields, routeContext(screen),
                             BVRoutePresentation::pushHidingBottomBar))
        return;
    BVConsole::print(QStringLiteral("🛒 [trade] order form for %1 (%2), type %3: BVTradeConfigViewController is not in this build yet")
                         .arg(order.futureId, order.quoteCode)
                         .arg(order.orderType));
}

void showVerifyTip(kit::ViewController* screen, const QString& status) {
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = sys::localized(QStringLiteral("完成身份认证即可入金交易，投资全球"));
    QPointer<kit::ViewController> owner(screen);
    sheet->completion = [owner, status] {
        if (owner) BVVerificationRoutes::openForStatus(routeContext(owner), status);
    };
    presentPanModal(screen, sheet);
}

void showBinderTip(kit::ViewController* screen, const QString& kind) {
    const QString text = kind == QLatin1String("1") ? QStringLiteral("绑定手机号即可下单交易，投资全球")
                                                    : QStringLiteral("绑定邮箱账号即可下单交易，投资全球");
    QPointer<kit::ViewController> owner(screen);
    // The operation tips popup; without a window, the kit's alert on the screen.
    const auto openSecurity = [owner] {
        if (owner) appNavigator().open(QStringLiteral("bv://account/security/settings"), routeContext(owner));
    };
    if (!BVOperateTipsView::show(sys::localized(text), openSecurity)) showTipAlert(screen, sys::localized(text), openSecurity);
}

void openInstrument(kit::ViewController* screen, const BVProductModel& row) {
    appNavigator().open(instrumentRoute(row), routeContext(screen));
}

void openPriceAlertSetting(kit::ViewController* screen, const BVProductModel& row) {
    appNavigator().open(QStringLiteral("bv://trade/watch/setting/detail?a=%1&b=0")
                            .arg(QString::fromUtf8(QUrl::toPercentEncoding(row.id))),
                        routeContext(screen));
}

void openLogin(kit::ViewController* screen) { appNavigator().open(QStringLiteral("bv://user/login"), screen); }

} // namespace BVMarketListActions
