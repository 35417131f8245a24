#include "account/deposit/BVDepositAdjustModel.h"

#include "foundation/models/account/BVIpInfoModel.h"
#include "rx/Rx.h"
#include "sys/BVOutsideServices.h"
#include "sys/AppInfo.h"
#include "sys/Device.h"
#include "sys/Dispatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

QString depositUserAgent(const QString& name, const QString& version, const QString& model, const QString& system, double scale,
                         const QString& locale) {
    QString scaleText = QString::number(scale, 'g', 15);
    if (!scaleText.contains(QLatin1Char('.'))) scaleText += QStringLiteral(".0");
    return QStringLiteral("%1/%2 (%3; iOS %4; Scale/%5) %6").arg(name, version, model, system, scaleText, locale);
}

QString currentDepositUserAgent() {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return depositUserAgent(QCoreApplication::applicationName(), sys::AppInfo::shortVersion(), sys::Device::model(),
                            sys::Device::systemVersion(), screen ? screen->devicePixelRatio() : 1.0, QLocale().name());
}

namespace {

// One fact learnt of the device: which field of the record, and its text.
struct DepositDeviceFact {
    QString BVDepositAdjustModel::*field = nullptr;
    QString value;
};

} // namespace

struct BVDepositDeviceRecord::Private {
    explicit Private(const BVDepositAdjustModel& seed) : record(seed) {}
    rx::PublishRelay<DepositDeviceFact> answers;  // the attribution service's, on the main thread
    rx::BehaviorRelay<BVDepositAdjustModel> record;
    rx::DisposeBag bag;
};

BVDepositDeviceRecord::BVDepositDeviceRecord(BVOutsideServices& services, const rx::Observable<std::optional<BVIpInfoModel>>& ipInfo)
    : d(std::make_shared<Private>(BVDepositAdjustModel{.userAgent = currentDepositUserAgent()})) {
    // An answer comes on any thread and goes on on the main thread; one that comes after the
    // record has gone reaches no one.
    const auto answer = [answers = d->answers](QString BVDepositAdjustModel::*field) {
        return [answers, field](std::optional<QString> value) {
            if (value) sys::Dispatch::main([answers, field, value] { answers.accept({field, *value}); });
        };
    };
    services.attributionAdvertisingIdentifier(answer(&BVDepositAdjustModel::idfa));
    services.attributionDeviceIdentifier(answer(&BVDepositAdjustModel::adid));
    services.attributionVendorIdentifier(answer(&BVDepositAdjustModel::idfv));
    const auto addresses = ipInfo.compactMap([](const std::optional<BVIpInfoModel>& info) {
        return info ? std::optional(DepositDeviceFact{&BVDepositAdjustModel::ipAddress, info->ip}) : std::nullopt;
    });
    // Each fact that changes the record makes a new one.
    d->bag.insert(rx::merge(d->answers.asObservable(), addresses)
                      .withLatestFrom(d->record.asObservable(),
                                      [](const DepositDeviceFact& fact, BVDepositAdjustModel record) {
                                          if (record.*fact.field == fact.value) return std::optional<BVDepositAdjustModel>();
                                          record.*fact.field = fact.value;
                                          return std::optional(std::move(record));
                                      })
                      .compactMap([](const std::optional<BVDepositAdjustModel>& record) { return record; })
                      .bind(d->record));
}

BVDepositDeviceRecord::~BVDepositDeviceRecord() = default;

BVDepositAdjustModel BVDepositDeviceRecord::current() const { return d->record.value(); }

rx::Observable<BVDepositAdjustModel> BVDepositDeviceRecord::changes() const { return d->record.asObservable(); }
