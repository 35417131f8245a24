#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVPositionsPublishing.h"

#include "foundation/BVLanguageManager.h"
#include "foundation/BVUserDefaultsKey.h"
#include "foundation/FundsComputation.h"
#include "foundation/MotionManager.h"
#include "rx/Rx.h"

#include <QDebug>
#include <cmath>

namespace {

template <typename List>
QSet<QString> quoteCodes(const List& list) {
    QSet<QString> codes;
    for (const auto& entry : list) codes.insert(entry.hqProno);
    return codes;
}

} // namespace

BVGlobalDataManager& BVGlobalDataManager::shared() {
    // Made once, on first use from any thread, and never released.
    static BVGlobalDataManager* instance = new BVGlobalDataManager(
        {rx::makeSerialScheduler(QStringLiteral("BVGlobalDataManager.funds")), std::make_shared<MotionManager>()});
    return *instance;
}

BVGlobalDataManager::BVGlobalDataManager(Dependencies dependencies)
    : bgScheduler(std::move(dependencies.bgScheduler)),
      fundsPanelDriver(rx::Driver<FundsPanelModel>::empty()),
      motionManager(std::move(dependencies.motionManager)) {
    const QString storedCode = BVUserDefaults::string(BVUserDefaultsKey::deepLinkCode);
    if (!storedCode.isNull()) deepLinkCode.accept(storedCode);
    fundsPanelSelectIndex.accept(int(BVUserDefaults::integer(BVUserDefaultsKey::fundingPanel)));
    const int interval = int(BVUserDefaults::integer(BVUserDefaultsKey::kLineInterval));
    kLineInterval = interval == 0 ? 5 : interval;

    // Token registration: a newer token abandons the registration of an older one.
    fcmTokenSubject.asObservable()
        .flatMapLatest([this](const QString& token) {
            FCMTokenRegistrar registrar;
            {
                std::lock_guard lock(m_lock);
                registrar = m_registrar;
            }
            if (!registrar) return rx::empty<rx::Unit>();
            return registrar(token, BVLanguageManager::shared().currentLanguage())
                .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
        })
        .subscribe([](const rx::Unit&) { qInfo().noquote() << QStringLiteral("FCM Token 添加成功"); })
        .disposed(disposeBag);

    startOrientationUpdates();

    // Observers of positionList run in this order: instrument sets, group sums, then the panel,
    // which therefore already sees the sums of the new list.
    positionList.asObservable()
        .subscribe([this](const QList<BVPSPositionModel>& groups) {
            const QSet<QString> codes = quoteCodes(groups);
            {
                std::lock_guard lock(m_lock);
                m_positionSymbols = codes;
            }
            positionQuoteSymbols.accept(codes);
        })
        .disposed(disposeBag);
    entrustOrderList.asObservable()
        .subscribe([this](const QList<BVPSPositionItemModel>& orders) { entrustOrderQuoteSymbols.accept(quoteCodes(orders)); })
        .disposed(disposeBag);
    positionList.asObservable()
        .subscribe([this](const QList<BVPSPositionModel>& groups) {
            const QList<double> sums = groupProfitSums(groups);
            std::lock_guard lock(m_lock);
            m_tempProfitLoss = sums;
        })
        .disposed(disposeBag);

    // Change-driven panel: the last money summary seen stays in use while the relay holds none.
    userBillInfo.asObservable()
        .subscribe([this](const std::optional<BVBillInfo>& bill) {
            if (bill) {
                std::lock_guard lock(m_lock);
                m_lastBill = bill;
            }
            recomputeFromChanges();
        })
        .disposed(disposeBag);
    positionList.asObservable().skip(1).subscribe([this](const auto&) { recomputeFromChanges(); }).disposed(disposeBag);
    moniAccount.asObservable().skip(1).subscribe([this](const auto&) { recomputeFromChanges(); }).disposed(disposeBag);

    // Quote-driven panel: paired with the state at the quote's arrival, computed off the main
    // thread in quote order.
    quoteInput.asObservable()
        .map([this](const BVQuotePrice& quote) {
            std::optional<BVBillInfo> bill;
            {
                std::lock_guard lock(m_lock);
                bill = m_lastBill;
            }
            return std::make_tuple(quote, bill, positionList.value(), moniAccount.value());
        })
        .filter([](const auto& paired) { return std::get<1>(paired).has_value(); })
        .observeOn(bgScheduler)
        .subscribe([this](const auto& paired) {
            const auto& [quote, bill, groups, account] = paired;
            publishQuotePanel(quote, bill, groups, account);
        })
        .disposed(disposeBag);
}

BVGlobalDataManager::~BVGlobalDataManager() { disposeBag.dispose(); }

void BVGlobalDataManager::startOrientationUpdates() {
    if (!motionManager || !motionManager->isAccelerometerAvailable()) {
        qInfo().noquote() << QStringLiteral("Accelerometer is not available");
        return;
    }
    motionManager->setAccelerometerUpdateInterval(0.1);
    motionManager->startAccelerometerUpdates(
        [relay = screenDownObserver](const std::optional<MotionManager::Acceleration>& data, const QString& error) {
            if (!data) {
                qInfo().noquote() << QStringLiteral("Error: ") + (error.isEmpty() ? QStringLiteral("nil") : error);
                return;
            }
            const double x = std::abs(data->x), y = std::abs(data->y), z = std::abs(data->z);
            if (x < z && y < z) relay.accept(data->z > 0);
        });
}

void BVGlobalDataManager::recomputeFromChanges() {
    std::optional<BVBillInfo> bill;
    QList<double> sums;
    {
        std::lock_guard lock(m_lock);
        bill = m_lastBill;
        sums = m_tempProfitLoss;
    }
    if (!bill) return;
    fundsPanel.accept(computeFundsPanel(*bill, moniAccount.value(), sums));
}

void BVGlobalDataManager::publishQuotePanel(const BVQuotePrice& quote, const std::optional<BVBillInfo>& bill,
                                            const QList<BVPSPositionModel>& groups, const QString& account) {
    QList<double> sums;
    {
        std::lock_guard lock(m_lock);
        if (!applyQuote(m_tempProfitLoss, groups, quote)) qWarning().noquote() << QStringLiteral("计算越界了");
        sums = m_tempProfitLoss;
    }
    fundsPanel.accept(computeFundsPanel(*bill, account, sums));
}

QSet<QString> BVGlobalDataManager::positionSymbols() const {
    std::lock_guard lock(m_lock);
    return m_positionSymbols;
}

QList<double> BVGlobalDataManager::tempProfitLoss() const {
    std::lock_guard lock(m_lock);
    return m_tempProfitLoss;
}

void BVGlobalDataManager::setFCMTokenRegistrar(FCMTokenRegistrar registrar) {
    std::lock_guard lock(m_lock);
    m_registrar = std::move(registrar);
}

void BVGlobalDataManager::clearLoginSession() {
    // Delivered system notifications have no stand-in here; there is nothing to remove.
    BVUserDefaults::set(QString(""), BVUserDefaultsKey::token);
    {
        // Nobody may see the previous user's figures after a sign-out: the panel and the money
        // summary it was computed from go with the session, and so does the account selection.
        std::lock_guard lock(m_lock);
        m_lastBill.reset();
    }
    userModel.accept(std::nullopt);
    userBillInfo.accept(std::nullopt);
    userProductList.accept({});
    positionList.accept({});
    entrustOrderList.accept({});
    moniAccount.accept(QString());
    fundsPanel.accept(std::nullopt);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::couponAlertKey);
}

void clearLoginSession() { BVGlobalDataManager::shared().clearLoginSession(); }

void publishPositions(BVGlobalDataManager& store, const QList<BVPSPositionModel>& positions, const BVBillInfo& bill,
                      const std::optional<QList<BVPSPositionItemModel>>& pending) {
    store.positionList.accept(positions);
    if (pending) store.entrustOrderList.accept(*pending);
    store.userBillInfo.accept(bill);
}

void publishPositions(const QList<BVPSPositionModel>& positions, const BVBillInfo& bill) {
    publishPositions(BVGlobalDataManager::shared(), positions, bill);
}
