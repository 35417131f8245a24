/*
 * Fetches one article by id and turns it into a complete HTML document in the current theme's
 * colours. The caller's getData and the inherited reloadTrigger both start a request in transform;
 * the article that comes back passes through makeArticleHTML into the html relay, whose stream is
 * the output. A theme change sends the last article through makeArticleHTML again, with no new
 * request. A failed load is reported through the inherited error tracker and leaves the last
 * document in place.
 */
#include "home/news/BVHomeNewsDetailsViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseViewModelPrivate.h"
#include "base/web/BVWebDetailSupport.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/DateText.h"
#include "foundation/keys/BVNotificationName.h"
#include "kit/theme/Theme.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/FeatureColors.h"

#include <QUrl>

namespace {

// An image address the page may load: https, or http on this machine.
QString articleImageAddress(const QString& address) {
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    const bool local = scheme == QLatin1String("http") && (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"));
    // The || binds tighter than the ?:, so either accepted case gives the percent-encoded address.
    // The rest, such as http to another host or text without a scheme, gives an empty string, and
    // makeArticleHTML then leaves the picture out.
    return (scheme == QLatin1String("https") && !host.isEmpty()) || local ? url.toString(QUrl::FullyEncoded) : QString();
}

} // namespace

// Extends the base class's private data, so one shared object holds both parts. The cast in d_func
// relies on the constructor handing the base exactly this type. The html relay keeps its latest
// value, so a late subscriber gets the current document at once.
struct BVHomeNewsDetailsViewModel::Private : BVBaseViewModel::Private {
    rx::Observable<rx::Unit> themeChanges;
    rx::BehaviorRelay<QString> html{QString()};
};

BVHomeNewsDetailsViewModel::Services BVHomeNewsDetailsViewModel::Services::live() {
    return {BVRequestService::app(), sys::NotificationCenter::defaultCenter().observe(BVNotificationName::ThemeUpdateNotification).mapToUnit()};
}

BVHomeNewsDetailsViewModel::BVHomeNewsDetailsViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>()), m_requests(std::move(services.requests)) {
    // The base constructor has already stored the Private by now, which is what lets d_func be
    // used here.
    d_func()->themeChanges = std::move(services.themeChanges);
}

BVHomeNewsDetailsViewModel::~BVHomeNewsDetailsViewModel() = default;

BVHomeNewsDetailsViewModel::Private* BVHomeNewsDetailsViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

// Builds the style rules and the body as two lists of lines and joins them into the page at the
// end. The palette entries are read on each call, so the same article gives a different document
// after a theme change.
QString BVHomeNewsDetailsViewModel::makeArticleHTML(const BVHomeNewsModel& article, int themeIndex, std::optional<double> width) {
    // Any index other than 0 counts as 1, so the palette lookups below are asked for those two
    // entries only.
    const int theme = themeIndex == 0 ? 0 : 1;
    const QString text = BVWebDetail::cssColor(GlobalPicker::documentText().at(theme));
    const QString secondary = BVWebDetail::cssColor(GlobalPicker::documentSecondaryText().at(theme));
    const QString line = BVWebDetail::cssColor(GlobalPicker::documentLine().at(theme));
    const QString module = BVWebDetail::cssColor(GlobalPicker::documentModule().at(theme));
    const QString regular = QStringLiteral("\"PingFang SC\", \"PingFang SC-Regular\", sans-serif");
    const QString medium = QStringLiteral("\"PingFang SC\", \"PingFang SC-Medium\", sans-serif");
    // Turns a design length into a CSS length for the given width. Lengths written as plain px
    // below, such as the 1px lines and the picture's 12px margin, do not pass through it and stay
    // fixed.
    const auto S = [&width](double n) { return BVWebDetail::cssLength(n, width); };

    QStringList css;
    // With border-box the side padding counts inside the 100vw. Without it the body would be wider
    // than the screen by both paddings, 2 x 16 design units.
    css << QStringLiteral("body { margin: 0; margin-top: %1; padding-left: %1; padding-right: %1; font-family: %2; background-color: transparent; color: %3; "
                          "box-sizing: border-box; width: 100vw; overflow-x: hidden; }")
               .arg(S(16), regular, text);
    css << QStringLiteral("p { margin: 0; padding: 0; background-color: transparent; color: %1; font-family: %2; font-weight: 400; font-size: %3; line-height: 1.5; }")
               .arg(text, regular, S(14));
    css << QStringLiteral(".title { color: %1; font-size: %2; font-family: %3; font-weight: 500; }").arg(text, S(20), medium);
    for (const char* selector : {".time", ".timeTop"})
        css << QStringLiteral("%1 { margin-top: %2; margin-bottom: %3; color: %4; font-size: %5; }").arg(QLatin1String(selector), S(6), S(26), secondary, S(12));
    css << QStringLiteral(".sourceTimeContainer { display: flex; justify-content: space-between; align-items: center; margin-top: %1; }").arg(S(16));
    css << QStringLiteral(".sourceTimeContainer p { font-family: %1; font-size: %2; color: %3; margin: 0; }").arg(regular, S(12), BVWebDetail::cssColor(GlobalPicker::documentSourceText()));
    css << QStringLiteral(".divider { margin-top: %1; border: none; border-top: 1px solid %2; }").arg(S(10), line);
    css << QStringLiteral(".appName { text-align: left; margin-top: %1; font-size: %2; color: %3; }").arg(S(30), S(10), secondary);
    css << QStringLiteral(".disclaimer { margin-top: %1; color: %2; font-size: %3; }").arg(S(16), secondary, S(10));
    css << QStringLiteral(".bottom-space { height: %1; }").arg(S(16));
    // Full width with automatic height keeps a picture's proportions and overrides width and
    // height attributes in the article's markup.
    css << QStringLiteral("img { margin-bottom: 12px; max-width: 100%; height: auto; display: block; width: 100%; }");
    // The fxs- rules from here on style elements that can only come from the article's own markup,
    // as nothing built below uses these classes. They need !important to win over inline styles on
    // those elements.
    css << QStringLiteral(".fxs-related-module-wrapper, .fxs-major-currency-prices-wrapper { background: %1 !important; }").arg(module);
    css << QStringLiteral(".fxs-faq-module-wrapper { border: 1px solid %1 !important; background: %2 !important; }").arg(line, module);
    css << QStringLiteral(".fxs-faq-module-header { background: %1 !important; }").arg(module);
    css << QStringLiteral(".fxs-related-module-title, .fxs-major-currency-prices-title { background: %1 !important; color: %2 !important; }").arg(line, text);
    css << QStringLiteral(".fxs-faq-module-title { background: %1 !important; color: %2 !important; }").arg(line, text);
    css << QStringLiteral(".fxs-faq-module-content, .fxs-major-currency-prices-content, .fxs-major-currency-prices-currency-prices-legend { color: %1 !important; }").arg(text);
    css << QStringLiteral(".fxs-faq-module-header label:after, .fxs-faq-module-header label:before { background-color: %1 !important; }").arg(text);
    css << QStringLiteral(".fxs-faq-module-section { border-bottom: 1px solid %1 !important; }").arg(line);

    const QString disclaimer = sys::localized(QStringLiteral("新闻详情免责声明"));
    const QString image = articleImageAddress(article.thumbnail);
    QStringList body;
    body << QStringLiteral("<!-- 标题 -->") << QStringLiteral("<p class=\"title\">%1</p>").arg(BVWebDetail::escapeHTML(article.title));
    body << QStringLiteral("<p class=\"time\">%1</p>").arg(BVWebDetail::escapeHTML(timestampDateTimeText(article.time)));
    // The checked address is escaped too, because an & in its query would otherwise be read as the
    // start of an entity inside the attribute.
    if (!image.isEmpty()) body << QStringLiteral("<img src=\"%1\" class=\"NewsDetails_images__Pmu6m\" alt=\"fengmian\">").arg(BVWebDetail::escapeHTML(image));
    // The one article text that skips escapeHTML: it is markup, and escaping would show its tags
    // as text.
    body << QStringLiteral("<!-- 正文内容 -->") << QStringLiteral("<p>%1</p>").arg(article.content);
    body << QStringLiteral("<p class=\"appName\">%1: %2</p>").arg(BVWebDetail::escapeHTML(sys::localized(QStringLiteral("来源"))), BVWebDetail::escapeHTML(article.source));
    body << QStringLiteral("<!-- 分割线 -->") << QStringLiteral("<hr class=\"divider\">");
    body << QStringLiteral("<!-- 免责声明文字 -->") << QStringLiteral("<p class=\"disclaimer\">%1</p>").arg(BVWebDetail::escapeHTML(disclaimer));
    body << QStringLiteral("<!-- 80px 空白占位 -->") << QStringLiteral("<div class=\"bottom-space\"></div>");

    // The three parts go in through a single arg call, which replaces the placeholders in one
    // pass. With chained calls, a "%2" or "%3" inside the article's text would be taken for a
    // placeholder and filled in.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\">\n%1\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no\">\n"
                          "<title>Message Preview</title>\n<style>\n%2\n</style>\n</head>\n<body>\n%3\n</body>\n</html>\n")
        .arg(BVWebDetail::contentSecurityPolicyMeta(), css.join(QLatin1Char('\n')), body.join(QLatin1Char('\n')));
}

// Wires the triggers to the output; nothing is requested until one of them fires. The id is copied
// here, so a reload asks for the same article. Each call adds another subscription that writes to
// the same html relay.
BVHomeNewsDetailsViewModel::HomeNewsDetailsOutput BVHomeNewsDetailsViewModel::transform(const HomeNewsDetailsInput& input) {
    auto* d = d_func();
    const auto requests = m_requests;
    const QString id = input.id;
    // The latest load's article, and again at each theme change once there is one.
    const auto articles = rx::merge(input.getData, reloadTrigger.asObservable())
                              .flatMapLatest([this, requests, id](const rx::Unit&) {
                                  auto request = requestRecord<BVHomeNewsModel>(*requests, BVEndpoint::newDetail(id)).asObservable();
                                  // The error is tracked before it is caught, so it is reported
                                  // first and then replaced by an empty stream. The catch sits
                                  // inside flatMapLatest on purpose: an error that got out would
                                  // end the outer stream, and later reloads would do nothing. A
                                  // new trigger drops a request still under way.
                                  return loading.track(error.track(request)).catchError([](const rx::Error&) { return rx::empty<BVHomeNewsModel>(); });
                              })
                              .share();
    // The articles stream is subscribed twice here, directly and through withLatestFrom; the share
    // above keeps that to one request per trigger. A theme change before the first article
    // produces nothing, as there is no latest article to pair it with. The theme index is read
    // inside the map, so a rebuild uses the theme in force at that moment.
    disposeBag().insert(rx::merge(articles, d->themeChanges.withLatestFrom(articles))
                            .map([](const BVHomeNewsModel& article) { return makeArticleHTML(article, kit::Theme::index()); })
                            .bind(d->html));
    return {d->html.asObservable()};
}
