#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <memory>
#include <optional>

class BVOutsideServices;
struct BVIpInfoModel;

// The device and attribution facts every deposit carries; each "" until known.
struct BVDepositAdjustModel {
    QString idfa;
    QString idfv;
    QString adid;
    QString ipAddress;
    QString userAgent;
    friend bool operator==(const BVDepositAdjustModel&, const BVDepositAdjustModel&) = default;
};

// "name/version (model; iOS system; Scale/2.0) locale".
QString depositUserAgent(const QString& name, const QString& version, const QString& model, const QString& system, double scale,
                         const QString& locale);
// The text for this app, device, screen and locale.
QString currentDepositUserAgent();

// One deposit page's live record: asks the attribution service for its three identifiers at once,
// follows the public address the store knows, and holds the user agent from the start. The
// service answers on any thread; the record changes on the main thread.
class BVDepositDeviceRecord {
public:
    BVDepositDeviceRecord(BVOutsideServices& services, const rx::Observable<std::optional<BVIpInfoModel>>& ipInfo);
    ~BVDepositDeviceRecord();
    BVDepositAdjustModel current() const;
    rx::Observable<BVDepositAdjustModel> changes() const;

private:
    struct Private;
    std::shared_ptr<Private> d;
};
