/*
 * Requests one content page and keeps it as a record from which the HTML and the title are
 * derived. transform wires three subscriptions into the view model's dispose bag: requests fill
 * the record, the record fills the outputs, and a theme notification rebuilds the HTML from the
 * stored record. The relays are captured by value in the callbacks, and the code relies on those
 * copies sharing one state.
 */
#include "account/support/pages/BVTermsPreviewViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "base/web/BVWebDetailSupport.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/palette/FeatureColors.h"
#include "kit/theme/Theme.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/NotificationCenter.h"

BVTermsPreviewViewModel::Services BVTermsPreviewViewModel::Services::live() {
    return {BVRequestService::app(), &sys::NotificationCenter::defaultCenter()};
}

BVTermsPreviewViewModel::BVTermsPreviewViewModel() : BVTermsPreviewViewModel(Services::live()) {}

BVTermsPreviewViewModel::BVTermsPreviewViewModel(Services services) : m_services(std::move(services)) {}

BVTermsPreviewViewModel::~BVTermsPreviewViewModel() = default;

// The three values go into one arg call, which fills the markers together. Chained calls would
// also replace text such as "%2" inside the content itself.
QString BVTermsPreviewViewModel::termsHTML(const BVTermsPreviewModel& model) {
    const QString margin = BVWebDetail::cssLength(16);
    // Theme index 0 takes the first colour; every other index takes the second.
    const QString colour = BVWebDetail::cssColor(GlobalPicker::documentText().at(kit::Theme::index() == 0 ? 0 : 1));
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no\">\n"
                          "<title>Message Preview</title>\n<style>\nbody { margin-left: %1; margin-right: %1; "
                          "font-family: \"PingFang SC\", \"PingFang SC-Regular\", sans-serif; background-color: transparent; color: %2; }\n"
                          "</style>\n</head>\n<body>\n<p class=\"title\">%3</p>\n</body>\n</html>\n")
        .arg(margin, colour, model.content);
}

BVTermsPreviewViewModel::TermsPreviewOutput BVTermsPreviewViewModel::transform(const TermsPreviewInput& input) {
    rx::BehaviorRelay<std::optional<BVTermsPreviewModel>> record{std::nullopt};
    rx::BehaviorRelay<QString> title{QString()};
    rx::BehaviorRelay<QString> html{QString()};
    const auto requests = m_services.requests;
    const QString id = input.id;
    rx::DisposeBag& bag = disposeBag();
    const auto requestTermsPreview = [this, requests, id] {
        // Deferred, so that each reload builds a new request when it is subscribed to.
        auto request = rx::deferred([requests, id] { return requestRecord<BVTermsPreviewModel>(*requests, BVEndpoint::termsPreview(id)).asObservable(); });
        // The error is tracked before it is caught, so the error view still learns of it. Catching
        // it inside the inner stream keeps the outer reload stream alive; otherwise one failure
        // would end it and a retry would do nothing.
        return trackActivity(trackError(request, error), loading).catchError([](const rx::Error&) { return rx::empty<BVTermsPreviewModel>(); });
    };
    // startWith stands in for a first reload, so the request starts as soon as transform
    // subscribes here.
    bag.insert(reloadTrigger.asObservable()
                   .startWith(rx::Unit{})
                   .flatMapLatest([requestTermsPreview](const rx::Unit&) { return requestTermsPreview(); })
                   .subscribe([record](const BVTermsPreviewModel& model) { record.accept(model); }));
    bag.insert(record.asObservable().subscribe([title, html](const std::optional<BVTermsPreviewModel>& model) {
        // The record relay starts empty, and this subscription sees that first value.
        if (!model) return;
        html.accept(termsHTML(*model));
        title.accept(model->title);
    }));
    bag.insert(m_services.notifications->observe(BVNotificationName::ThemeUpdateNotification).subscribe(
        [record, html](const sys::Notification&) {
            // Before the first page arrives there is nothing to rebuild, and the first build will
            // read the new theme anyway.
            if (const auto model = record.value()) html.accept(termsHTML(*model));
        }));
    return {title.asObservable(), html.asObservable()};
}
