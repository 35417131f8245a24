#include "foundation/stores/BVOutsideServicesStore.h"

#include "foundation/BVLanguageManager.h"
#include "rx/Rx.h"

#include <QDebug>
#include <mutex>

struct BVOutsideServicesStore::Private {
    std::mutex lock;  // guards the registrar
    FCMTokenRegistrar registrar;
    QString fcmToken;
    rx::PublishSubject<QString> fcmTokenSubject;
    rx::BehaviorRelay<bool> deferredLinkLoading{false};
    rx::DisposeBag disposeBag;
};

BVOutsideServicesStore::BVOutsideServicesStore() : d(std::make_unique<Private>()) {
    Private* p = d.get();
    d->fcmTokenSubject.asObservable()
        .flatMapLatest([p](const QString& token) {
            FCMTokenRegistrar registrar;
            {
                std::lock_guard lock(p->lock);
                registrar = p->registrar;
            }
            if (!registrar) return rx::empty<rx::Unit>();
            return registrar(token, BVLanguageManager::shared().currentLanguage())
                .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
        })
        .subscribe([](const rx::Unit&) { qInfo().noquote() << QStringLiteral("FCM Token 添加成功"); })
        .disposed(d->disposeBag);
}

BVOutsideServicesStore::~BVOutsideServicesStore() { d->disposeBag.dispose(); }

QString BVOutsideServicesStore::FCMToken() const { return d->fcmToken; }
void BVOutsideServicesStore::setFCMToken(const QString& token) { d->fcmToken = token; }

const rx::PublishSubject<QString>& BVOutsideServicesStore::fcmTokenSubject() const { return d->fcmTokenSubject; }
const rx::BehaviorRelay<bool>& BVOutsideServicesStore::deferredLinkLoading() const { return d->deferredLinkLoading; }

void BVOutsideServicesStore::setFCMTokenRegistrar(FCMTokenRegistrar registrar) {
    std::lock_guard lock(d->lock);
    d->registrar = std::move(registrar);
}
