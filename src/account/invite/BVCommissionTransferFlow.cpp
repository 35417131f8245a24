#include "account/invite/BVCommissionTransferFlow.h"

#include "account/invite/BVCommissionBalanceViewModel.h"
#include "account/invite/BVCommissionTransferService.h"
#include "account/invite/BVCommissionWithdrawalView.h"
#include "account/invite/BVRewardsInfoView.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>
#include <QUrl>

namespace BVCommissionTransferFlow {

void offer(kit::ViewController* screen, const QString& balance, const QString& isRealName, std::function<void(const QString&)> confirm) {
    if (!screen) return;
    if (isRealName == QLatin1String("1")) {
        BVAlertView::showAlert(new BVCommissionWithdrawalView(balance, std::move(confirm)));
        return;
    }
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = sys::localized(QStringLiteral("请先完成身份验证，再申请出金"));
    QPointer<kit::ViewController> weak(screen);
    sheet->completion = [weak, isRealName] {
        if (weak) BVVerificationRoutes::openForStatus(weak->navigationController(), isRealName);
    };
    presentPanModal(screen, sheet);
}

QString detailRoute(const QString& logId) {
    return QStringLiteral("bv://account/commission/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(logId));
}

void openDetail(kit::ViewController* screen, const QString& logId) {
    if (!screen || logId.isEmpty()) return;
    appNavigator().open(detailRoute(logId), screen->navigationController());
}

namespace {
// Design lengths of the balance card in the list's header.
struct CommissionHeaderStyle {
    double cardInset = 14;      // the card from the header's sides
    double cardHeight = 72;
};
constexpr CommissionHeaderStyle kCommissionHeader;
} // namespace

kit::View* makeInfoHeader(BVRewardsInfoView** info, const rx::Observable<std::optional<BVUserModel>>& user) {
    auto* header = new kit::View;
    auto* card = new BVRewardsInfoView(user);
    header->addSubview(card);
    card->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCommissionHeader.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCommissionHeader.cardInset));
        make.bottom().equalToSuperview();
        make.height().equalTo(scaledToWidth(kCommissionHeader.cardHeight));
    });
    if (info) *info = card;
    return header;
}

void bindBalance(kit::ViewController* screen, BVRewardsInfoView* info, BVCommissionBalanceViewModel& viewModel,
                 const BVCommissionBalanceOutput& output, const rx::PublishSubject<QString>& callback,
                 const rx::PublishSubject<QString>& confirm) {
    rx::DisposeBag& bag = objectDisposeBag(screen);
    QPointer<kit::ViewController> weak(screen);
    QPointer<BVRewardsInfoView> card(info);
    output.recomMoney.subscribe([card](const QString& money) {
        if (card) card->setAmount(money);
    }).disposed(bag);
    output.callbackMoney.subscribe([callback](const QString& money) { callback.onNext(money); }).disposed(bag);
    output.withdrawAction.subscribe([weak, confirm](const BVCommissionWithdrawRequest& request) {
        if (weak) offer(weak, request.balance, request.isRealName, [confirm](const QString& amount) { confirm.onNext(amount); });
    }).disposed(bag);
    output.pushFundsDetail.subscribe([weak](const QString& logId) {
        if (weak) openDetail(weak, logId);
    }).disposed(bag);
    BVProgressHUD::loadingBinder(rx::merge(viewModel.hudLoading.asObservable(), viewModel.transferService()->busy())).disposed(bag);
}

} // namespace BVCommissionTransferFlow
