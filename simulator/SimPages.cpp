/*
 * Builds in memory the web pages, downloads and pictures that the simulator serves. simWebPage
 * settles theme and language first, then chooses by path; the HTML pages made here go through
 * simPageShell, which links the shared style sheet and script. simStrategyPicture answers picture
 * requests with an SVG icon, a payment logo or an animated chart, whose GIF bytes
 * simCandleChartGif puts together frame by frame with the code writer. simServedStaticPictures
 * rewrites addresses in JSON replies so that clients fetch those pictures from this server. What
 * lasts between calls is the notice's edition counts and the two finished charts.
 */
#include "simulator/SimPages.h"

#include "simulator/books/SimDepositBook.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QUrlQuery>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The texts are UTF-8 literals that go into the HTML unescaped, so any markup character in them
// must already be written as an entity. A shape needs at least two heights, whole numbers with one
// space between them, as simPatternShape divides by their number less one.
struct SimPatternPage {
    const char* title;
    const char* summary;
    const char* howToTrade;
    const char* arabicTitle;
    const char* arabicSummary;
    const char* arabicHowToTrade;
    const char* shape; // the price path the pattern draws, heights 0 to 100 from left to right
};

// In the order of the patterns' icon numbers.
constexpr std::array<SimPatternPage, 10> kSimPatternPages{{
    {"Double bottom", "Two lows at about the same level with a moderate rally between them: sellers failed twice to push the price lower.",
     "The pattern completes when the price closes above the high between the two lows (the neckline). The usual target is the neckline plus the depth of the lows; a stop goes below the second low.",
     "القاع المزدوج", "قاعان عند المستوى نفسه تقريبًا بينهما ارتفاع معتدل: فشل البائعون مرتين في دفع السعر إلى الأسفل.",
     "يكتمل النموذج عندما يغلق السعر فوق القمة الواقعة بين القاعين (خط العنق). الهدف المعتاد هو خط العنق مضافًا إليه عمق القاعين، ويوضع وقف الخسارة تحت القاع الثاني.",
     "85 60 20 45 60 45 20 50 90"},
    {"Double top", "Two highs at about the same level with a moderate dip between them: buyers failed twice to push the price higher.",
     "The pattern completes when the price closes below the low between the two highs. The usual target is the neckline minus the height of the highs; a stop goes above the second high.",
     "القمة المزدوجة", "قمتان عند المستوى نفسه تقريبًا بينهما هبوط معتدل: فشل المشترون مرتين في دفع السعر إلى الأعلى.",
     "يكتمل النموذج عندما يغلق السعر تحت القاع الواقع بين القمتين. الهدف المعتاد هو خط العنق مطروحًا منه ارتفاع القمتين، ويوضع وقف الخسارة فوق القمة الثانية.",
     "15 40 80 55 40 55 80 50 10"},
    {"Head and shoulders bottom", "Three lows, the middle one the deepest: a falling trend losing its strength.",
     "A close above the neckline joining the two rally highs confirms the turn. The target is the neckline plus the distance from the head to the neckline.",
     "الرأس والكتفان المقلوب", "ثلاثة قيعان أوسطها الأعمق: اتجاه هابط يفقد قوته.",
     "يؤكد الإغلاق فوق خط العنق الذي يصل بين قمتي الارتداد الانعكاس. الهدف هو خط العنق مضافًا إليه المسافة من الرأس إلى خط العنق.",
     "80 55 35 55 10 55 35 55 90"},
    {"Head and shoulders top", "Three highs, the middle one the highest: a rising trend losing its strength.",
     "A close below the neckline joining the two dip lows confirms the turn. The target is the neckline minus the distance from the head to the neckline.",
     "الرأس والكتفان", "ثلاث قمم أوسطها الأعلى: اتجاه صاعد يفقد قوته.",
     "يؤكد الإغلاق تحت خط العنق الذي يصل بين قاعي التراجع الانعكاس. الهدف هو خط العنق مطروحًا منه المسافة من الرأس إلى خط العنق.",
     "20 45 65 45 90 45 65 45 10"},
    {"Triple bottom", "Three lows at about the same level: strong support that sellers could not break.",
     "The pattern completes on a close above the highest rally between the lows; the target is that level plus the height of the range.",
     "القاع الثلاثي", "ثلاثة قيعان عند المستوى نفسه تقريبًا: دعم قوي لم يتمكن البائعون من كسره.",
     "يكتمل النموذج بإغلاق فوق أعلى ارتداد بين القيعان، والهدف هو ذلك المستوى مضافًا إليه ارتفاع النطاق.",
     "85 20 55 20 55 20 60 90"},
    {"Triple top", "Three highs at about the same level: strong resistance that buyers could not break.",
     "The pattern completes on a close below the lowest dip between the highs; the target is that level minus the height of the range.",
     "القمة الثلاثية", "ثلاث قمم عند المستوى نفسه تقريبًا: مقاومة قوية لم يتمكن المشترون من كسرها.",
     "يكتمل النموذج بإغلاق تحت أدنى تراجع بين القمم، والهدف هو ذلك المستوى مطروحًا منه ارتفاع النطاق.",
     "15 80 45 80 45 80 40 10"},
    {"Bullish pennant", "A sharp rise (the pole) followed by a small symmetrical triangle: a pause before the trend goes on.",
     "A close above the triangle's upper line signals the continuation; the target is the breakout level plus the length of the pole.",
     "الراية الصاعدة", "ارتفاع حاد (السارية) يليه مثلث متماثل صغير: استراحة قبل أن يستمر الاتجاه.",
     "يشير الإغلاق فوق الضلع العلوي للمثلث إلى الاستمرار، والهدف هو مستوى الاختراق مضافًا إليه طول السارية.",
     "5 60 48 58 50 56 53 95"},
    {"Bearish pennant", "A sharp fall (the pole) followed by a small symmetrical triangle: a pause before the trend goes on.",
     "A close below the triangle's lower line signals the continuation; the target is the breakout level minus the length of the pole.",
     "الراية الهابطة", "هبوط حاد (السارية) يليه مثلث متماثل صغير: استراحة قبل أن يستمر الاتجاه.",
     "يشير الإغلاق تحت الضلع السفلي للمثلث إلى الاستمرار، والهدف هو مستوى الاختراق مطروحًا منه طول السارية.",
     "95 40 52 42 50 44 47 5"},
    {"Bullish flag", "A sharp rise followed by a short channel sloping gently down against the trend.",
     "A close above the channel's upper line signals the continuation; the target is the breakout level plus the length of the pole.",
     "العلم الصاعد", "ارتفاع حاد تليه قناة قصيرة تميل قليلًا إلى الأسفل عكس الاتجاه.",
     "يشير الإغلاق فوق الخط العلوي للقناة إلى الاستمرار، والهدف هو مستوى الاختراق مضافًا إليه طول السارية.",
     "5 65 55 62 50 57 45 95"},
    {"Bearish flag", "A sharp fall followed by a short channel sloping gently up against the trend.",
     "A close below the channel's lower line signals the continuation; the target is the breakout level minus the length of the pole.",
     "العلم الهابط", "هبوط حاد تليه قناة قصيرة تميل قليلًا إلى الأعلى عكس الاتجاه.",
     "يشير الإغلاق تحت الخط السفلي للقناة إلى الاستمرار، والهدف هو مستوى الاختراق مطروحًا منه طول السارية.",
     "95 35 45 38 50 43 55 5"},
}};

// The pages' one style sheet: both themes by the body's class, right to left where the page is.
constexpr const char* kSimPagesStyle = R"CSS(:root { --accent: #5771F9; --rise: #14B374; --fall: #F43547; }
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body { margin: 0; padding: 16px 16px 32px; font: 14px/1.55 "Noto Sans", "DejaVu Sans", sans-serif; }
body.dark { background: #151A20; color: #FFFFFF; --card: #1F262E; --muted: #8A8F99; --line: #2E3340; }
body.light { background: #FAFAFA; color: #333333; --card: #FFFFFF; --muted: #7A808A; --line: #E6E8EC; }
h1 { font-size: 22px; line-height: 1.3; margin: 4px 0 8px; }
h2 { font-size: 16px; margin: 0 0 6px; }
p { margin: 0 0 10px; }
.lead { color: var(--muted); margin-bottom: 16px; }
.card { background: var(--card); border: 1px solid var(--line); border-radius: 12px; padding: 14px; margin: 0 0 12px; }
.card a { color: inherit; text-decoration: none; display: block; }
.shape { display: block; width: 100%; height: 72px; margin: 4px 0 12px; }
.shape polyline { fill: none; stroke: var(--accent); stroke-width: 3; stroke-linejoin: round; stroke-linecap: round; }
.shape line { stroke: var(--muted); stroke-width: 1; stroke-dasharray: 4 4; }
.section { height: var(--height); border-bottom: 1px solid var(--line); padding-top: 8px; }
button.trade { display: block; width: 100%; margin-top: 20px; padding: 12px; border: 0; border-radius: 8px;
  background: var(--accent); color: #FFFFFF; font: inherit; font-weight: bold; }
[dir="rtl"] body { text-align: right; }
)CSS";

// The pages' one script: the theme call, and buttons and announcements that speak to the app
// through its "nativeBridge" handler (when the app has one).
constexpr const char* kSimPagesScript = R"JS((function () {
  function bridge() {
    var handlers = window.webkit && window.webkit.messageHandlers;
    return handlers && handlers.nativeBridge;
  }
  window.setTheme = function (name) { document.body.className = name === 'light' ? 'light' : 'dark'; };
  document.addEventListener('DOMContentLoaded', function () {
    document.querySelectorAll('button[data-action]').forEach(function (button) {
      button.addEventListener('click', function () {
        var b = bridge();
        if (b) b.postMessage({ action: button.getAttribute('data-action') });
      });
    });
    var page = document.body.getAttribute('data-announce');
    var b = bridge();
    if (page && b) {
      b.postMessage({ page: page, ready: true, title: document.title,
                      handlers: Object.keys(window.webkit.messageHandlers).sort() });
    }
  });
})();
)JS";

// Picks one of two texts; every language but Arabic reads the English one. The literals hold
// UTF-8, so they must go through fromUtf8 to keep the Arabic letters.
struct SimPageText {
    bool arabic;
    QString pick(const char* english, const char* arabicText) const { return QString::fromUtf8(arabic ? arabicText : english); }
};

// Title and language are escaped here; theme, body and bodyAttributes go in as they are, so
// callers must pass finished markup. bodyAttributes follows the class attribute's closing quote
// directly and so has to begin with a space. All values are filled in by one arg call: with a
// chain of calls, a "%1" inside a title or body would be taken for a placeholder.
QString simPageShell(const QString& title, const QString& theme, const QString& lang, const QString& body, const QString& bodyAttributes = {}) {
    const bool rtl = lang == QLatin1String("ar");
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"%3\" dir=\"%5\"><head><meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>%1</title>\n"
               "<link rel=\"stylesheet\" href=\"/pages/assets/pages.css\">\n<script src=\"/pages/assets/pages.js\"></script>\n"
               "</head>\n<body class=\"%2\"%6>\n%4\n</body></html>\n")
        .arg(title.toHtmlEscaped(), theme, lang.toHtmlEscaped(), body, rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"), bodyAttributes);
}

// Turns the heights into the points of an SVG line in a box 300 wide and 100 high.
QString simPatternShape(const SimPatternPage& page) {
    const QStringList heights = QString::fromLatin1(page.shape).split(QLatin1Char(' '));
    QStringList points;
    // x runs evenly from 8 to 292, and y is turned over because SVG counts rows downwards: height
    // 0 lands at 95 and height 100 at 5. For the double bottom's nine heights, the first (85)
    // gives 8,18.5, the second (60) 43.5,41 and the last (90) 292,14.
    for (qsizetype i = 0; i < heights.size(); ++i)
        points.append(QStringLiteral("%1,%2").arg(8 + i * 284.0 / double(heights.size() - 1)).arg(100 - heights[i].toInt() * 0.9 - 5));
    return QStringLiteral("<svg class=\"shape\" viewBox=\"0 0 300 100\" preserveAspectRatio=\"none\" aria-hidden=\"true\">"
                          "<line x1=\"0\" y1=\"50\" x2=\"300\" y2=\"50\"/><polyline points=\"%1\"/></svg>")
        .arg(points.join(QLatin1Char(' ')));
}

SimReply simHtml(const QString& html) { return SimReply::raw(200, html.toUtf8(), "text/html; charset=utf-8"); }

// Answers the list of patterns, the page of one pattern, or 404 for any other path below the
// prefix. Theme and language are passed on in the list's links, so that a pattern's page opens in
// the look of the list.
SimReply simPatternPages(const QString& path, const QString& theme, const QString& lang) {
    const SimPageText text{lang == QLatin1String("ar")};
    const QString base = QStringLiteral("/pages/ai-pattern/");
    // The shared script finds the button by its data-action and posts that word to the app when it
    // is clicked. Without a bridge handler the click does nothing.
    const QString tradeButton = QStringLiteral("<button class=\"trade\" type=\"button\" data-action=\"openTrade\">%1</button>")
                                    .arg(text.pick("Trade now", "تداول الآن"));
    // The list answers with and without the closing slash.
    if (path == base || path == base.chopped(1)) {
        QString body = QStringLiteral("<h1>%1</h1>\n<p class=\"lead\">%2</p>\n")
                           .arg(text.pick("AI patterns", "نماذج الذكاء الاصطناعي"),
                                text.pick("Our pattern recognition scans the charts of every instrument for ten classic chart patterns. When one "
                                          "forms, it publishes a strategy with an entry price, a take-profit and a stop-loss on the side the "
                                          "pattern points to.",
                                          "يفحص نظام التعرّف على الأنماط لدينا الرسوم البيانية لكل أداة بحثًا عن عشرة أنماط كلاسيكية. عندما "
                                          "يتشكّل أحدها، ينشر استراتيجية بسعر دخول وجني أرباح ووقف خسارة في الاتجاه الذي يشير إليه النمط."));
        for (std::size_t i = 0; i < kSimPatternPages.size(); ++i) {
            // Positions count from 0 and icon numbers from 1: the entry at 0 is linked as icon_1,
            // and the detail branch below takes the 1 off again. Reordering the table therefore
            // changes which pattern an address shows.
            const SimPatternPage& page = kSimPatternPages[i];
            // The number fills %1 in a call of its own; the second call then fills %2 to %6 in one
            // pass. The "&amp;" is an ampersand written for an HTML attribute, which the browser
            // reads back as a plain one.
            body += QStringLiteral("<div class=\"card\"><a href=\"detail/icon_%1?theme=%2&amp;lang=%3\">%4<h2>%5</h2><p>%6</p></a></div>\n")
                        .arg(i + 1)
                        .arg(theme, lang.toHtmlEscaped(), simPatternShape(page), text.pick(page.title, page.arabicTitle),
                             text.pick(page.summary, page.arabicSummary));
        }
        return simHtml(simPageShell(text.pick("AI patterns", "نماذج الذكاء الاصطناعي"), theme, lang, body + tradeButton));
    }
    const QString detail = base + QStringLiteral("detail/icon_");
    bool isNumber = false;
    // The whole rest of the path must be a number: "icon_3" gives 3, while "icon_3x" fails. A path
    // without the prefix leaves isNumber false, so both end in the 404 below.
    const int index = path.startsWith(detail) ? path.mid(detail.size()).toInt(&isNumber) : 0;
    // With ten patterns, 1 to 10 pass and 0 or 11 do not. The check has to come before the table
    // is indexed.
    if (!isNumber || index < 1 || index > int(kSimPatternPages.size()))
        return SimReply::raw(404, simPageShell(QStringLiteral("Page not found"), theme, lang, QStringLiteral("<h1>Page not found</h1>")).toUtf8(),
                             "text/html; charset=utf-8");
    const SimPatternPage& page = kSimPatternPages[std::size_t(index - 1)];
    // The button is already finished markup, and the shape is drawn by the same function as on the
    // list, so both pages show the same curve.
    const QString body = QStringLiteral("<h1>%1</h1>\n<div class=\"card\">%2<p>%3</p></div>\n<div class=\"card\"><h2>%4</h2><p>%5</p></div>\n%6")
                             .arg(text.pick(page.title, page.arabicTitle), simPatternShape(page), text.pick(page.summary, page.arabicSummary),
                                  text.pick("How to trade it", "كيفية التداول به"), text.pick(page.howToTrade, page.arabicHowToTrade), tradeButton);
    return simHtml(simPageShell(text.pick(page.title, page.arabicTitle), theme, lang, body));
}

} // namespace

// The method is checked before anything else, so a request other than GET is refused even for an
// unknown path. The branches after it are tried from top to bottom, and a path that none of them
// takes gets the 404 page at the end.
SimReply simWebPage(const SimRequest& request) {
    if (request.method != "GET") return SimReply::methodNotAllowed("GET", QStringLiteral("Pages are read with GET"));
    const QUrlQuery query(request.query);
    // Any value but "light", a missing one included, means dark. So theme is one of two fixed
    // words, which is why the page shell can put it into the class attribute without escaping.
    const QString theme = query.queryItemValue(QStringLiteral("theme")) == QLatin1String("light") ? QStringLiteral("light") : QStringLiteral("dark");
    const QString given = query.queryItemValue(QStringLiteral("lang"));
    // Two or three letters, then perhaps a hyphen and two to four more: "ar" and "zh-Hant" pass,
    // while "en_US" and an empty value fall back to "en". The expression is static so that it is
    // built once.
    static const QRegularExpression languageCode(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z]{2,4})?$"));
    const QString lang = languageCode.match(given).hasMatch() ? given : QStringLiteral("en");
    const QString& path = request.path;
    if (path == QLatin1String("/pages/assets/pages.css")) return SimReply::raw(200, QByteArray(kSimPagesStyle), "text/css; charset=utf-8");
    if (path == QLatin1String("/pages/assets/pages.js")) return SimReply::raw(200, QByteArray(kSimPagesScript), "application/javascript; charset=utf-8");
    // The prefix has no closing slash, so that the bare address reaches simPatternPages too. That
    // function also answers 404 for longer names which merely begin alike.
    if (path.startsWith(QLatin1String("/pages/ai-pattern"))) return simPatternPages(path, theme, lang);
    if (path.startsWith(QLatin1String("/pages/support/"))) return simSupportPage(request, theme, lang);
    if (path == QLatin1String("/pages/bridge/")) {
        // The data-announce attribute makes the shared script post a message once the page's
        // content is loaded, with the page's name, its title and the sorted names of the app's
        // handlers.
        return simHtml(simPageShell(QStringLiteral("Bridge"), theme, lang,
                                    QStringLiteral("<h1>Bridge</h1>\n<p>This page tells the app it has loaded.</p>\n"
                                                   "<button class=\"trade\" type=\"button\" data-action=\"openTrade\">Trade now</button>"),
                                    QStringLiteral(" data-announce=\"bridge\"")));
    }
    if (path == QLatin1String("/pages/long/")) {
        // A missing or unreadable height reads as 0 and becomes 300. The division by three below
        // drops the remainder: 1000 gives three parts of 333 pixels, 999 together. Padding and
        // border lie inside a part's height because the style sheet sets border-box, and the
        // page's own style wins over the sheet's as it comes later.
        const int height = std::clamp(query.queryItemValue(QStringLiteral("height")).toInt(), 300, 20000);
        QString body;
        for (int part = 1; part <= 3; ++part) body += QStringLiteral("<div class=\"section\"><h2>Part %1 of 3</h2></div>\n").arg(part);
        // Three parts of a third of the height each; the body's padding is taken off the first.
        return simHtml(simPageShell(QStringLiteral("Long page"), theme, lang,
                                    QStringLiteral("<style>body { padding: 0; } .section { height: %1px; }</style>\n%2").arg(height / 3).arg(body)));
    }
    // A missing or unreadable id reads as 0, and one above 999 becomes 999.
    if (path == QLatin1String("/pages/activity/")) {
        // A campaign page that uses every action of the app's bridge and shows what comes back.
        const QString id = QString::number(std::clamp(query.queryItemValue(QStringLiteral("id")).toInt(), 0, 999));
        // The buttons carry data-send rather than data-action, so the shared script leaves them
        // alone and the page's own script sends each click once. Calls are numbered cb1, cb2 and
        // so on, and the app answers through bvBridgeCallback with the same id; getUserInfo goes
        // first, as the page loads, and its reply fills the "user" line. data-show is text, so
        // "false" still counts as given and is sent as the boolean false. New log lines go on top.
        return simHtml(simPageShell(
            QStringLiteral("Campaign %1").arg(id), theme, lang,
            QStringLiteral(
                // The app's bar lies over the page's top, clear until the page scrolls.
                "<style>body { padding-top: 96px; }</style>\n"
                // The log's lines (replies as JSON, without spaces) wrap anywhere: the page stays as
                // wide as the phone.
                "<style>#log { white-space: pre-wrap; overflow-wrap: anywhere; }</style>\n"
                "<h1>Campaign %1</h1>\n<p>Deposit, trade and win vouchers.</p>\n<p id=\"user\">Not asked yet</p>\n"
                "<div class=\"actions\">\n"
                "<button id=\"deposit\" type=\"button\" data-send=\"checkDeposit\">Deposit now</button>\n"
                "<button id=\"login\" type=\"button\" data-send=\"login\">Log in</button>\n"
                "<button id=\"share\" type=\"button\" data-send=\"share\">Share</button>\n"
                "<button id=\"trade\" type=\"button\" data-send=\"openPage\" data-url=\"bv://page/root?a=1\">Trade now</button>\n"
                "<button id=\"title\" type=\"button\" data-send=\"setTitle\" data-title=\"Campaign rules\">Rules</button>\n"
                "<button id=\"toast\" type=\"button\" data-send=\"toast\" data-message=\"Good luck!\">Cheer</button>\n"
                "<button id=\"loading\" type=\"button\" data-send=\"loading\" data-show=\"false\">Stop loading</button>\n"
                "<button id=\"close\" type=\"button\" data-send=\"close\">Close</button>\n"
                "<button id=\"back\" type=\"button\" data-send=\"openTrade\">Back to trading</button>\n"
                "</div>\n<pre id=\"log\"></pre>\n"
                "<script>\n(function () {\n"
                "  var next = 1;\n"
                "  function log(text) { var l = document.getElementById('log'); l.textContent = text + '\\n' + l.textContent; }\n"
                "  function send(action, params) {\n"
                "    var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.nativeBridge;\n"
                "    if (!h) return;\n"
                "    var id = 'cb' + (next++);\n"
                "    h.postMessage({ action: action, params: params || {}, callbackId: id });\n"
                "  }\n"
                "  window.bvBridgeCallback = function (id, reply) {\n"
                "    log(id + ' ' + JSON.stringify(reply));\n"
                "    if (reply && reply.data && reply.data.isLogin !== undefined)\n"
                "      document.getElementById('user').textContent = reply.data.isLogin ? 'Signed in (' + reply.data.lang + ')' : 'Signed out';\n"
                "  };\n"
                "  window.bvOnEvent = function (name, payload) { log(name + ' ' + JSON.stringify(payload)); };\n"
                "  document.addEventListener('DOMContentLoaded', function () {\n"
                "    document.querySelectorAll('button[data-send]').forEach(function (b) {\n"
                "      b.addEventListener('click', function () {\n"
                "        var p = {};\n"
                "        if (b.dataset.url) p.url = b.dataset.url;\n"
                "        if (b.dataset.title) p.title = b.dataset.title;\n"
                "        if (b.dataset.message) p.message = b.dataset.message;\n"
                "        if (b.dataset.show) p.show = b.dataset.show === 'true';\n"
                "        send(b.dataset.send, p);\n"
                "      });\n"
                "    });\n"
                "    send('getUserInfo');\n"
                "  });\n"
                "})();\n</script>\n").arg(id),
            QStringLiteral(" data-announce=\"activity\"")));
    }
    if (path == QLatin1String("/pages/notice/")) {
        // A notice the broker edits: each answer is the next edition, which a cache may keep for
        // ten minutes. Editions are counted per address, so each address starts at the first.
        static QHash<QString, int> editions;
        // A query seen for the first time starts at 0 and is raised to 1. The key is the whole
        // query text, so the same notice in another theme has its own count. The table lives as
        // long as the process and has no lock, so these pages must be answered on one thread.
        const int edition = ++editions[request.query];
        SimReply reply = simHtml(simPageShell(QStringLiteral("Notice"), theme, lang,
                                              QStringLiteral("<h1>Notice</h1>\n<p id=\"edition\">Edition %1</p>").arg(edition)));
        // A client that keeps to this shows the same edition again for ten minutes without asking;
        // a higher number on the page therefore tells that the request did reach the server.
        reply.cacheControl = "max-age=600";
        return reply;
    }
    // One link for each way out of a page: the app's own scheme, another host, a local file, a new
    // window by target and by script, and two downloads. The picture's suggested name ends in
    // capitals while its path does not, and the path decides what is sent.
    if (path == QLatin1String("/pages/links/")) {
        return simHtml(simPageShell(
            QStringLiteral("Links"), theme, lang,
            QStringLiteral("<h1>Links</h1>\n<p><a id=\"route\" href=\"bv://trade/ai/strategy/introduce?a=2\">A screen of the app</a></p>\n"
                           "<p><a id=\"plain\" href=\"http://pages.example/ai/\">A plain http page elsewhere</a></p>\n"
                           "<p><a id=\"file\" href=\"file:///etc/hostname\">A local file</a></p>\n"
                           "<p><a id=\"window\" href=\"/pages/bridge/\" target=\"_blank\">A new window</a></p>\n"
                           "<p><a id=\"download\" href=\"/pages/download/report.txt\">A report to download</a></p>\n"
                           "<p><a id=\"picture\" href=\"/pages/download/code.png\" download=\"code.PNG\">A picture to save</a></p>\n"
                           "<p><button id=\"open\" type=\"button\" onclick=\"window.open('/pages/bridge/?from=open')\">Open a window</button></p>\n")));
    }
    // A file the browser saves rather than shows.
    const QString downloads = QStringLiteral("/pages/download/");
    // Takes one name directly below the folder. The bare folder and a deeper path such as "a/b" go
    // on to the 404.
    if (path.startsWith(downloads) && path.size() > downloads.size() && !path.mid(downloads.size()).contains(QLatin1Char('/'))) {
        // A picture (a 1 x 1 PNG) for names that end in ".png", a statement for the rest.
        if (path.endsWith(QLatin1String(".png")))
            return SimReply::raw(200, QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="),
                                 "image/png");
        // The type is a plain byte stream even for "report.txt", because a browser would show text
        // in its window instead of saving it.
        return SimReply::raw(200, QByteArrayLiteral("Account statement\nBalance: 1000.00 USD\n"), "application/octet-stream");
    }
    // The same page as for an unknown pattern, in the requested theme; its words are English in
    // every language.
    return SimReply::raw(404, simPageShell(QStringLiteral("Page not found"), theme, lang, QStringLiteral("<h1>Page not found</h1>")).toUtf8(),
                         "text/html; charset=utf-8");
}

namespace {

// Codes of 4 bits, least significant first, in sub-blocks of at most 255 bytes.
class SimGifCodeWriter {
public:
    // A code must lie within 0 to 15, since higher bits would run into the next code. The first
    // code of a pair takes the low half of a byte: 8 and then 2 give 0x28.
    void put(int code) {
        m_bits |= quint32(code) << m_count;
        m_count += 4;
        // Whole bytes leave at once, so between calls 0 or 4 bits are waiting and the 32-bit store
        // cannot overflow.
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Ends the stream: an odd last code goes out as a byte whose upper half is zero. Then the
    // bytes are cut into blocks, each behind its length: 300 bytes become 255 and 45. Nothing is
    // reset, so a writer serves one image.
    QByteArray finish() {
        if (m_count > 0) m_bytes.append(char(m_bits & 0xFF));
        QByteArray blocks;
        // 255 is the largest length that one byte can hold.
        for (qsizetype at = 0; at < m_bytes.size(); at += 255) {
            const QByteArray part = m_bytes.mid(at, 255);
            blocks.append(char(part.size()));
            blocks.append(part);
        }
        // A block of length zero tells the reader that the data ends here; without codes it is the
        // whole result.
        blocks.append('\0');
        return blocks;
    }

private:
    QByteArray m_bytes;
    // Bits not written yet, the oldest lowest.
    quint32 m_bits = 0;
    // How many bits of m_bits count; the next code is put in above them.
    int m_count = 0;
};

// GIF stores 16-bit numbers with the low byte first: 240 goes out as F0 00. Anything above 65535
// loses its upper bits.
void simGifWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// One frame's pixels (palette indexes 0-7) as GIF image data: a clear code before every five
// pixels keeps the code table, and so the code width, from growing.
QByteArray simGifImageData(const std::vector<quint8>& pixels) {
    QByteArray out;
    // From this size a reader derives the special codes: 8 clears the table, 9 ends the data, and
    // codes start out 4 bits wide.
    out.append(char(3)); // minimum code size: eight colours
    SimGifCodeWriter codes;
    // After a clear, the first pixel adds no table entry and the next four add 10 to 13. That
    // stays below 16, where codes would become 5 bits wide and the writer's fixed 4 would no
    // longer fit. Nothing is compressed: five pixels take six codes, or 3 bytes, so a frame of 240
    // x 180 needs 25920 bytes plus the end code.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % 5 == 0) codes.put(8);
        // The pixel's palette index is its own code, so it has to stay below 8: 8 and 9 would be
        // read as clear and end.
        codes.put(pixels[i]);
    }
    codes.put(9);
    out.append(codes.finish());
    return out;
}

} // namespace

// Returns a complete animated GIF, in the order the format wants: header, size, colour table, loop
// mark, frames, end mark. The height must be at least 5, as the grid's step is a fifth of it and a
// step of 0 would never end the loop. The same arguments give the same bytes, since nothing here
// is random.
QByteArray simCandleChartGif(bool dark, int width, int height, int frames) {
    // Background, grid, rise, fall, accent, axis, white, black.
    const std::array<quint32, 8> palette{dark ? 0x20222Bu : 0xFFFFFFu, dark ? 0x2E3340u : 0xEEF0F4u, 0x14B374u, 0xF43547u,
                                         0x5771F9u, dark ? 0x8A8F99u : 0x9AA0AAu, 0xFFFFFFu, 0x000000u};
    QByteArray gif("GIF89a");
    simGifWord(gif, width);
    simGifWord(gif, height);
    gif.append(char(0xF2)); // a global table of 8 colours
    gif.append('\0');
    gif.append('\0');
    // A colour's place in the table is the number drawn below: 0 background, 1 grid, 2 rise, 3
    // fall, 4 the dashed line. The table must keep eight entries, as the header has announced that
    // many, each written red, green, blue.
    for (quint32 rgb : palette) {
        gif.append(char((rgb >> 16) & 0xFF));
        gif.append(char((rgb >> 8) & 0xFF));
        gif.append(char(rgb & 0xFF));
    }
    gif.append(QByteArray::fromHex("21FF0B4E45545343415045322E300301000000")); // loop for ever
    // The candles: a walk down towards a turning point, the same in every frame.
    const int candles = 24;
    std::vector<std::array<double, 4>> bars; // open, high, low, close in 0..1 of the height
    double price = 0.3;
    for (int c = 0; c < candles; ++c) {
        // The drift is +0.012 for candles 0 to 15 and -0.02 from 16 on, with a sine of at most
        // 0.018 laid over it. So some candles of the first part fall, while none of the second
        // part rises.
        const double drift = 0.018 * std::sin(c * 0.9) + (c < 16 ? 0.012 : -0.02);
        const double open = price, close = std::clamp(price + drift, 0.08, 0.92);
        // The wicks reach 0.03 past the body, held within 0.05 to 0.95. Candle 0 opens at 0.3 and
        // closes at 0.312, which gives a high of 0.342 and a low of 0.27.
        bars.push_back({open, std::min(0.95, std::max(open, close) + 0.03), std::max(0.05, std::min(open, close) - 0.03), close});
        // Each candle opens where the one before it closed, so the chart has no gaps.
        price = close;
    }
    for (int f = 0; f < frames; ++f) {
        // Every frame is drawn anew from an empty background and does not build on the picture
        // before it.
        std::vector<quint8> pixels(std::size_t(width) * std::size_t(height), 0);
        // Points outside the picture are dropped here, so the drawing below needs no clipping of
        // its own. The test has to come before the index is worked out from x and y.
        const auto set = [&](int x, int y, quint8 colour) {
            if (x >= 0 && y >= 0 && x < width && y < height) pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = colour;
        };
        // At a height of 180 the lines lie at rows 36, 72, 108 and 144. They are drawn first, so
        // that the candles cover them.
        for (int y = height / 5; y < height; y += height / 5)
            for (int x = 0; x < width; ++x) set(x, y, 1);
        const double slot = double(width) / candles;
        // Turns a price share into a row, with row 0 at the top: at a height of 180, 1 gives row
        // 0, 0 gives 179 and 0.3 gives 125.
        const auto rowOf = [&](double v) { return int((1 - v) * (height - 1)); };
        // Frame f shows the candles up to its share of them, so the chart grows as it plays.
        const int shown = candles - (frames - 1 - f) * 3;
        // With four frames 15, 18, 21 and 24 candles are shown, so the last frame has them all.
        // With ten frames the first would count -3, hence the floor of 0.
        for (int c = 0; c < std::max(0, shown); ++c) {
            const auto& [open, high, low, close] = bars[std::size_t(c)];
            // A candle that closes where it opened counts as rising.
            const quint8 colour = close >= open ? 2 : 3;
            // A fifth of the slot stays free on each side. At a width of 240 a slot is 10 pixels:
            // the first body covers columns 2 to 8, its wick column 5, and the next body starts at
            // 12.
            const int x0 = int(c * slot + slot * 0.2), x1 = int((c + 1) * slot - slot * 0.2), mid = int(c * slot + slot / 2);
            // A higher price has the smaller row, so the loops run from high to low. As both ends
            // are included, a body without height still shows as one line.
            for (int y = rowOf(high); y <= rowOf(low); ++y) set(mid, y, colour);
            for (int y = rowOf(std::max(open, close)); y <= rowOf(std::min(open, close)); ++y)
                for (int x = x0; x <= x1; ++x) set(x, y, colour);
        }
        // The turning point, dashed across the chart.
        const int level = rowOf(bars[15][3]);
        // The level is the close of candle 15, the last one before the drift turns. It is drawn in
        // every frame, even where that candle is not shown yet, and after the candles so that it
        // lies over them. Columns 0 to 3 are painted, 4 to 7 left free, and so on.
        for (int x = 0; x < width; ++x)
            if ((x / 4) % 2 == 0) set(x, level, 4);
        gif.append(QByteArray::fromHex("21F904")); // frame timing: half a second
        gif.append(char(0));
        // GIF counts delays in hundredths of a second.
        simGifWord(gif, 50);
        gif.append('\0');
        gif.append('\0');
        // The frame starts at 0,0, fills the whole picture and brings no colour table of its own,
        // so its pixels use the global one.
        gif.append(char(0x2C));
        simGifWord(gif, 0);
        simGifWord(gif, 0);
        simGifWord(gif, width);
        simGifWord(gif, height);
        gif.append('\0');
        gif.append(simGifImageData(pixels));
    }
    // The end mark comes once, after the last frame.
    gif.append(char(0x3B));
    return gif;
}

namespace {

// The rewriting matches this text byte for byte, so it must equal the start of the addresses in
// the replies, closing slash included.
constexpr char kStaticHost[] = "https://static.brisvale.example/";
// Follows the host directly, hence the slash in front. simStrategyPicture spells this path out in
// its own tests, so a change here has to be made there too, as does a folder added to the list
// below.
constexpr char kServedStatic[] = "/pmsync/static/";
// The static folders the simulator draws pictures for.
constexpr const char* kServedStaticFolders[] = {"icons/", "banners/", "activity/", "payways/"};

// Draws a disc with the code's first letters. The colour comes from a hash of the code, so an
// instrument keeps its colour from run to run.
QByteArray instrumentIconSvg(const QString& code) {
    // A plate colour from the code, mid-bright so that the white letters read on it.
    const QByteArray hash = QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Md5);
    // Each channel lies within 60 to 189, which always fills two hex digits: a hash byte of 200
    // gives 60 + 70 = 130, written 82. The cast matters because a plain char may be signed, and a
    // negative remainder could push the value out of that range.
    const QString plate = QStringLiteral("#%1%2%3")
                              .arg(60 + quint8(hash[0]) % 130, 2, 16, QLatin1Char('0'))
                              .arg(60 + quint8(hash[1]) % 130, 2, 16, QLatin1Char('0'))
                              .arg(60 + quint8(hash[2]) % 130, 2, 16, QLatin1Char('0'));
    // Cut first and escaped after, so that an entity such as "&amp;" is never split.
    const QString letters = code.left(3).toUpper().toHtmlEscaped();
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
                          "<circle cx=\"32\" cy=\"32\" r=\"32\" fill=\"%1\"/>"
                          "<text x=\"32\" y=\"40\" font-family=\"sans-serif\" font-size=\"22\" font-weight=\"bold\" "
                          "fill=\"#ffffff\" text-anchor=\"middle\">%2</text></svg>")
        .arg(plate, letters)
        .toUtf8();
}

} // namespace

// Points the picture addresses in a JSON reply at this server and hands the reply back. A reply of
// another type, one without such an address, or an empty host passes through unchanged; addresses
// in folders outside the list keep their host.
SimReply simServedStaticPictures(SimReply reply, const QByteArray& host) {
    if (host.isEmpty() || !reply.contentType.startsWith("application/json") || !reply.body.contains(kStaticHost)) return reply;
    // Qt writes "/" in JSON text unescaped, so the addresses stand in the body as they are.
    for (const char* folder : kServedStaticFolders)
        reply.body.replace(QByteArray(kStaticHost) + folder, "http://" + host + kServedStatic + folder);
    return reply;
}

// Tries an instrument's icon, then a payment method's logo, then the chart that stands for all
// other pictures. The first two fall through when they have nothing to draw, and since their
// folders are not among those accepted below, such a request ends in the 404.
SimReply simStrategyPicture(const SimRequest& request) {
    if (request.method == "GET" && request.path.startsWith(QLatin1String("/pmsync/static/icons/"))
        && request.path.endsWith(QLatin1String(".png"))) {
        // The last part of the path without its ".png": "XAU.png" gives "XAU", while a bare ".png"
        // gives an empty name and no icon. The answer is SVG in spite of the ending, so a client
        // has to go by the content type.
        const QString name = request.path.section(QLatin1Char('/'), -1).chopped(4);
        if (!name.isEmpty()) return SimReply::raw(200, instrumentIconSvg(name), "image/svg+xml");
    }
    if (request.method == "GET" && request.path.startsWith(QLatin1String("/pmsync/static/payways/"))
        && request.path.endsWith(QLatin1String(".png"))) {
        // An empty logo means that there is no picture for this name.
        const QByteArray logo = SimDepositBook::methodLogo(request.path.section(QLatin1Char('/'), -1).chopped(4));
        if (!logo.isEmpty()) return SimReply::raw(200, logo, "image/svg+xml");
    }
    // The strategy charts and the adverts' pictures (a chart banner without words).
    const bool known = request.path.startsWith(QLatin1String("/pmsync/images/strategy/"))
                       || request.path.startsWith(QLatin1String("/pmsync/images/advert/"))
                       || request.path.startsWith(QLatin1String("/pmsync/static/banners/"))
                       || request.path.startsWith(QLatin1String("/pmsync/static/activity/"));
    // Strategy and advert pictures must end in ".gif"; in the static folders any ending is
    // accepted, and the answer is a GIF all the same.
    const bool picture = request.path.endsWith(QLatin1String(".gif")) || request.path.startsWith(QLatin1String("/pmsync/static/"));
    if (request.method != "GET" || !known || !picture)
        return SimReply::fail(404, QStringLiteral("Unknown picture: %1").arg(request.path));
    // The theme stands in the file's name: "x.darktheme.gif" gets the dark chart, any other name
    // the light one.
    const bool dark = request.path.contains(QLatin1String(".darktheme."));
    // Both charts are drawn on the first request that gets this far and kept for the life of the
    // process, so later requests only pick one.
    static const QByteArray darkGif = simCandleChartGif(true, 240, 180, 4);
    static const QByteArray lightGif = simCandleChartGif(false, 240, 180, 4);
    return SimReply::raw(200, dark ? darkGif : lightGif, "image/gif");
}
