// The withdraw funds screen's work per amount keystroke: the amount rule, then the view model from
// the typed amount to the received amount and the next button. Aim: under 100 µs.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/withdraw/BVWithdrawFundsViewModel.h"
#include "account/withdraw/BVWithdrawRules.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "sys/NotificationCenter.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_WithdrawKeystroke(benchmark::State& state) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers.insert_or_assign(BVCase::withdrawalMethods, sys::JSON::parse(R"([{"wallet_type":"bank","user_wallets":[
        {"id":"1","createtime":"1000","updatetime":"1000","currency_code":"CNY","rate":"19.80275"}]}])"));
    requests->answers.insert_or_assign(BVCase::updateDefaultWithdrawalMethods, sys::JSON::parse("{}"));
    BVUserModel user;
    user.passwordUpdatetime = QStringLiteral("1000");
    rx::BehaviorRelay<std::optional<BVUserModel>> users{user};
    BVBillInfo bill;
    bill.amount = QStringLiteral("100000");
    rx::BehaviorRelay<std::optional<BVBillInfo>> bills{bill};
    BVWithdrawFundsViewModel vm({requests, nullptr, BVClock::app(), rx::MainScheduler::instance(), users.asObservable(), {},
                                 bills.asObservable(), {}, &sys::NotificationCenter::defaultCenter()});
    rx::PublishSubject<rx::Unit> getData, none;
    rx::PublishSubject<BVWithdrawalUserWallets> select;
    rx::PublishSubject<QString> amount;
    const auto out = vm.transform({getData.asObservable(), select.asObservable(), none.asObservable(), none.asObservable(),
                                   amount.asObservable(), none.asObservable()});
    QString received;
    bool enabled = false;
    rx::DisposeBag bag;
    bag.insert(out.receiveMoney.drive([&received](const QString& text) { received = text; }));
    bag.insert(out.buttonEnable.drive([&enabled](bool on) { enabled = on; }));
    getData.onNext({});
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const QString kept = sanitizedAmountText(QStringLiteral("70589.6") + QString::number(i++ % 10));
        amount.onNext(kept);
        benchmark::DoNotOptimize(received);
        benchmark::DoNotOptimize(enabled);
    }
}
BENCHMARK(BM_WithdrawKeystroke)->Unit(benchmark::kMicrosecond);

void BM_WithdrawConvertedPrice(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BVWithdrawRules::convertedPrice(QStringLiteral("70589.69"), QStringLiteral("19.80275")));
}
BENCHMARK(BM_WithdrawConvertedPrice)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
