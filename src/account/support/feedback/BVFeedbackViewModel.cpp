/*
 * Turns the form's three input streams into a button state and a success signal. Each accepted tap
 * takes a snapshot of the latest text and pictures, runs the uploads as one stream and hands the
 * collected addresses to the send request. Failed uploads and failed sends both finish as empty
 * streams, so the outer subscription survives and the next tap can start afresh.
 */
#include "account/support/feedback/BVFeedbackViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QStringList>

BVFeedbackViewModel::BVFeedbackViewModel(BVSupportServices services) : m_services(std::move(services)) {}

BVFeedbackViewModel::~BVFeedbackViewModel() = default;

BVFeedbackViewModel::FeedbackOutput BVFeedbackViewModel::transform(const FeedbackInput& input) {
    rx::BehaviorRelay<bool> enable{false};
    rx::PublishSubject<rx::Unit> succeeded;
    const BVSupportServices services = m_services;
    const ActivityIndicator* hud = &hudLoading;
    rx::DisposeBag& bag = disposeBag();
    bag.insert(input.content.map([](const QString& text) { return !text.isEmpty(); }).subscribe([enable](bool on) { enable.accept(on); }));

    // Each picture's address, in order; an upload that fails or answers no address fails the lot.
    const auto uploadAll = [services, hud](const QList<QImage>& images) {
        // concatMap keeps the collected addresses in picture order. With no pictures toArray still
        // yields one empty list, so a submission of text alone goes on to the send step.
        return rx::from(images)
            .concatMap([services, hud](const QImage& image) {
                auto upload = rx::deferred([services, image] { return services.uploadImage(image).asObservable(); });
                return trackActivity(upload, *hud).flatMap([](const sys::JSON& json) {
                    const QString url = BVAuthenModel(json).url;
                    if (url.isEmpty()) return rx::error<QString>(rx::Error{QStringLiteral("upload"), 0, QStringLiteral("no address"), {}});
                    return rx::just(url);
                });
            })
            .toArray();
    };
    const auto send = [services, hud](const QString& content, const std::vector<QString>& addresses) {
        const QString images = QStringList(addresses.begin(), addresses.end()).join(QLatin1Char(','));
        auto request = rx::deferred([services, content, images] { return services.requests->requestJSON(BVEndpoint::submitFeedback(content, images)).asObservable(); });
        // A failed request emits nothing, so no success is reported. An error let through here
        // would end the submit subscription, and later taps would do nothing.
        return trackActivity(request, *hud).mapToUnit().catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
    };
    // A tap counts only once both content and images have emitted a value, since combineLatest has
    // nothing to offer before that.
    bag.insert(input.submit.withLatestFrom(rx::combineLatest(input.content, input.images))
                   .flatMapFirst([uploadAll, send, services](const std::tuple<QString, QList<QImage>>& form) {
                       const QString content = std::get<0>(form);
                       // The catch sits between upload and send, so the picture toast shows for a
                       // failed upload only; a send failure arises further down and does not pass
                       // it.
                       return uploadAll(std::get<1>(form))
                           .catchError([services](const rx::Error&) {
                               if (services.toast) services.toast->show(BVToastService::Failure, sys::localized(QStringLiteral("图片上传失败")));
                               return rx::empty<std::vector<QString>>();
                           })
                           .flatMap([send, content](const std::vector<QString>& addresses) { return send(content, addresses); });
                   })
                   .subscribe([succeeded](const rx::Unit&) { succeeded.onNext(rx::Unit{}); }));
    return {enable.asObservable(), succeeded.asObservable()};
}
