/*
 * Loads one article and turns it into a complete HTML page for the web view. In transform, ids and
 * reloads feed one request stream, whose result goes into a relay that remembers the last article;
 * the page is built from that relay when an article arrives and again when the theme changes. A
 * failed load is reported to the error tracker and leaves the current page in place. The screen's
 * getData is a publish subject, which replays nothing, so the id must be pushed after transform
 * has subscribed.
 */
#include "account/support/help/BVFAQDetailViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "base/web/BVWebDetailSupport.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/palette/FeatureColors.h"
#include "kit/theme/Theme.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/NotificationCenter.h"

#include <QLocale>

namespace {

// The page's own note on why the text size stays fixed (a CSS comment, never shown).
const QString kArticleWidthNote = QStringLiteral("/* 防止 iOS 前后台切换后发生字体/布局自适应导致宽度“看起来变窄” */");

} // namespace

// The language is passed as a function, so each page build reads the setting of that moment, not
// the one at construction.
BVFAQDetailViewModel::Services BVFAQDetailViewModel::Services::live() {
    return {BVRequestService::app(), [] { return BVLanguageManager::shared().currentLanguage(); }, &sys::NotificationCenter::defaultCenter()};
}

BVFAQDetailViewModel::BVFAQDetailViewModel() : BVFAQDetailViewModel(Services::live()) {}

BVFAQDetailViewModel::BVFAQDetailViewModel(Services services) : m_services(std::move(services)) {}

BVFAQDetailViewModel::~BVFAQDetailViewModel() = default;

QString BVFAQDetailViewModel::makeArticleHTML(const BVFAQDetailModel& model, const QString& language) {
    // Only the part before the first hyphen picks the locale, with "en" in place of an empty one:
    // "ar-EG" gives "ar" and right to left, "zh-Hans" gives "zh" and left to right. The html tag
    // still gets the full language string.
    const QLocale locale(language.section(QLatin1Char('-'), 0, 0).isEmpty() ? QStringLiteral("en") : language.section(QLatin1Char('-'), 0, 0));
    const bool rtl = locale.textDirection() == Qt::RightToLeft;
    const QString dir = rtl ? QStringLiteral("rtl") : QStringLiteral("ltr");
    // The colour is written into the page as a fixed value, so a theme change needs a newly built
    // page.
    const QString colour = BVWebDetail::cssColor(GlobalPicker::documentText().at(kit::Theme::index() == 0 ? 0 : 1));
    // The style sheet names physical sides, so they are swapped by hand: right to left, ".two"
    // gets padding-right and ".titleImg" gets margin-left.
    const QString start = rtl ? QStringLiteral("right") : QStringLiteral("left");
    const QString other = rtl ? QStringLiteral("left") : QStringLiteral("right");
    QString style = QStringLiteral(
        "html, body { width: 100%; max-width: 100%; margin: 0; padding: 0; "
        "%5 -webkit-text-size-adjust: 100%; }\n"
        "*, *:before, *:after { box-sizing: border-box; }\n"
        "body { padding: 0 clamp(12px, 4vw, 20px); font-family: \"PingFang SC\", \"PingFang SC-Regular\", sans-serif; "
        "background-color: transparent; color: %1; overflow-x: hidden; direction: %2; text-align: %3; }\n"
        ".content { width: 100%; box-sizing: border-box; text-align: %3; }\n"
        ".title { font-size: 20px; font-weight: bold; margin: 20px 0; text-align: %3; color: %1; }\n"
        ".two { display: flex; align-items: center; margin: 10px 0; padding-%3: 20px; }\n"
        ".four { display: flex; align-items: center; color: %1; margin: 10px 0; padding-%3: 20px; }\n"
        ".titleImg { width: 16px; height: 16px; margin-%4: 10px; vertical-align: middle; }\n"
        "img { max-width: 100%; height: auto; display: block; width: 100%; }\n");
    // The bare "100%" values survive this call, since no digit follows their percent sign.
    style = style.arg(colour, dir, start, other, kArticleWidthNote);
    // All values go in with one arg call; chained calls would also replace a marker such as "%1"
    // occurring in the article's own text.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\" dir=\"%2\">\n<head>\n<meta charset=\"UTF-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no, viewport-fit=cover\">\n"
                          "<title>Message Preview</title>\n<style>\n%3</style>\n</head>\n<body>\n<div class=\"content\">\n"
                          "<div class=\"title\">%4</div>\n%5\n</div>\n</body>\n</html>\n")
        .arg(language, dir, style, model.title, model.content);
}

BVFAQDetailViewModel::FAQDetailOutput BVFAQDetailViewModel::transform(const FAQDetailInput& input) {
    rx::BehaviorRelay<std::optional<BVFAQDetailModel>> article{std::nullopt};
    rx::BehaviorRelay<QString> html{QString()};
    rx::BehaviorRelay<QString> title{QString()};
    const auto requests = m_services.requests;
    rx::DisposeBag& bag = disposeBag();
    // A reload carries no id, so it takes the latest one from input.id.
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable().withLatestFrom(input.id))
                   .flatMapLatest([this, requests](const QString& id) {
                       auto request =
                           rx::deferred([requests, id] { return requestRecord<BVFAQDetailModel>(*requests, BVEndpoint::questionDetail(id)).asObservable(); });
                       // The error is tracked first and then swallowed inside flatMapLatest; if it
                       // got out, it would end the outer stream and later reloads would do
                       // nothing.
                       return trackActivity(trackError(request, error), loading).catchError([](const rx::Error&) { return rx::empty<BVFAQDetailModel>(); });
                   })
                   .subscribe([article](const BVFAQDetailModel& model) { article.accept(model); }));
    bag.insert(m_services.notifications->observe(BVNotificationName::ThemeUpdateNotification).subscribe(
        [article, html, language = m_services.language](const sys::Notification&) {
            // Before the first article there is nothing to rebuild. The title doesn't depend on
            // the theme and is left alone.
            if (const auto model = article.value()) html.accept(makeArticleHTML(*model, language()));
        }));
    // The relay replays its current value on subscription, which is the empty optional at first,
    // hence the check.
    bag.insert(article.asObservable().subscribe([html, title, language = m_services.language](const std::optional<BVFAQDetailModel>& model) {
        if (!model) return;
        html.accept(makeArticleHTML(*model, language()));
        title.accept(model->title);
    }));
    return {html.asObservable(), title.asObservable()};
}
