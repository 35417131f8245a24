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

struct BVDepositDeviceRecord::Private {
    rx::BehaviorRelay<BVDepositAdjustModel> record{BVDepositAdjustModel{}};
    rx::DisposeBag bag;

    void update(QString BVDepositAdjustModel::*field, const QString& value) {
        BVDepositAdjustModel next = record.value();
        if (next.*field == value) return;
        next.*field = value;
        record.accept(next);
    }
};

BVDepositDeviceRecord::BVDepositDeviceRecord(BVOutsideServices& services, const rx::Observable<std::optional<BVIpInfoModel>>& ipInfo)
    : d(std::make_shared<Private>()) {
    d->update(&BVDepositAdjustModel::userAgent, currentDepositUserAgent());
    // An answer comes on any thread and is stored on the main thread, while the record lives.
    const std::weak_ptr<Private> weak = d;
    const auto store = [weak](QString BVDepositAdjustModel::*field) {
        return [weak, field](std::optional<QString> value) {
            if (!value) return;
            sys::Dispatch::main([weak, field, value] {
                if (const auto p = weak.lock()) p->update(field, *value);
            });
        };
    };
    services.attributionAdvertisingIdentifier(store(&BVDepositAdjustModel::idfa));
    services.attributionDeviceIdentifier(store(&BVDepositAdjustModel::adid));
    services.attributionVendorIdentifier(store(&BVDepositAdjustModel::idfv));
    d->bag.insert(ipInfo.subscribe([weak](const std::optional<BVIpInfoModel>& info) {
        if (!info) return;
        if (const auto p = weak.lock()) p->update(&BVDepositAdjustModel::ipAddress, info->ip);
    }));
}

BVDepositDeviceRecord::~BVDepositDeviceRecord() = default;

BVDepositAdjustModel BVDepositDeviceRecord::current() const { return d->record.value(); }

rx::Observable<BVDepositAdjustModel> BVDepositDeviceRecord::changes() const { return d->record.asObservable(); }
