// The security centre: the login device list decodes its 20 records and lays them out, and a code
// keystroke goes through the bind core to its auto-submit decision. Aims: under 2 ms for the
// device list, under 50 µs for a keystroke.
#include "account/bindings/BVBindContactViewModel.h"
#include "account/security/BVDeviceManagementModel.h"
#include "account/security/BVDeviceManagementViewController.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/controller/Window.h"
#include "support/BenchMain.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonArray loginDevices() {
    QJsonArray list;
    for (int i = 0; i < 20; ++i)
        list.append(QJsonObject{{"id", QString::number(i)}, {"ip", "192.168.1.20"}, {"country_name", "United Kingdom"},
                                {"device_name", QStringLiteral("Phone %1").arg(i)}, {"device_type", QString::number(1 + i % 3)},
                                {"createtime", QString::number(1700000000 + i * 60)}});
    return list;
}

void BM_LoginDevicesDecodedAndShown(benchmark::State& state) {
    const QJsonArray answer = loginDevices();
    kit::Window window;
    auto* screen = new BVDeviceManagementViewController;
    window.setRootViewController(screen);
    window.layoutIfNeeded();
    for (auto _ : state) {
        QList<BVDeviceManagementModel> list;
        for (const QJsonValue& item : answer) list.append(BVDeviceManagementModel(sys::JSON(item)));
        screen->showList(list);
        window.layoutIfNeeded();
    }
}
BENCHMARK(BM_LoginDevicesDecodedAndShown)->Unit(benchmark::kMicrosecond);

void BM_CodeKeystrokeThroughTheBindCore(benchmark::State& state) {
    BVSessionStore session;
    BVLoginServices services;
    services.requests = std::make_shared<bvtest::FakeRequests>();
    services.session = &session;
    services.toast = std::make_shared<bvtest::FakeToast>();
    services.clock = bvtest::FakeClock::atSeconds(1'700'000'000);
    auto vm = std::make_shared<BVBindContactViewModel>(BVBindContactViewModel::Channel::email, services);
    rx::PublishSubject<QString> account, captcha;
    rx::PublishSubject<rx::Unit> send, confirm;
    BVCodeCredentials credential;
    credential.expiretime = "2000000000";
    const auto out = vm->transform({credential, account.asObservable(), rx::just(QString()), captcha.asObservable(), send.asObservable(),
                                    confirm.asObservable()});
    rx::DisposeBag bag;
    bag.insert(out.submitEnable.subscribe([](bool) {}));
    bag.insert(out.bindSuccess.subscribe([](const rx::Unit&) {}));
    account.onNext("bench@x.example");
    const QString typed[] = {"1", "12", "123", "1234", "12345"};
    int i = 0;
    for (auto _ : state) captcha.onNext(typed[i++ % 5]);
}
BENCHMARK(BM_CodeKeystrokeThroughTheBindCore)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, true); }
