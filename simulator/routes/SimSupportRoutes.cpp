// Support and information: the help centre's categories and articles, the user's feedback with its
// pictures and the service team's replies, the customer-service channels, one more terms page, and
// the support pages the app's web screens show ("/pages/support/...").
#include "simulator/SimRouter.h"
#include "simulator/SimPages.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QUrlQuery>
#include <memory>

namespace {

// Plain pointers to string literals, which live as long as the program; nothing here owns or frees
// memory.
struct SimHelpArticle {
    const char* id;
    const char* title;
    const char* content;
};

struct SimHelpCategory {
    const char* name;
    // May be empty: the category is then still listed, with no articles.
    std::vector<SimHelpArticle> articles;
};

// Article ids start at 9001 so that they never meet the announcements', which share the detail path.
const std::vector<SimHelpCategory>& simHelpCategories() {
    // Built once, on the first call, and never changed afterwards, so the article pointers that
    // simHelpArticle returns stay valid. Picture sources must start with exactly "/pages/" or
    // "customscheme:/pages/", since the details route finds them by that text to add the host.
    static const std::vector<SimHelpCategory> categories{
        {"Getting started",
         {{"9001", "How do I open an account?",
           "<p>Tap <b>Register</b>, enter your e-mail or phone number and the code we send you, then choose a password.</p>"
           "<div class=\"two\"><img class=\"titleImg\" src=\"/pages/support/picture/step.gif\">Verify your identity to trade with real funds.</div>"},
          {"9002", "What is a demo account?",
           "<p>Every new user gets a demo account with 100,000 USD of practice funds. Prices are live; the money is not.</p>"},
          {"9003", "How do I switch between demo and real?",
           "<p>Tap the account name at the top of the trade page and pick the account you want.</p>"}}},
        {"Trading",
         {{"9011", "What is leverage?",
           "<p>Leverage lets you open a position larger than your margin. At 1:100, 100 USD of margin holds a 10,000 USD position.</p>"
           "<p><img src=\"/pages/support/picture/chart.gif\"></p>"},
          {"9012", "How do stop-loss and take-profit work?",
           "<p>A stop-loss closes the position when the price moves against you by the amount you set; a take-profit closes it "
           "once the price reaches your target.</p>"
           "<p><img id=\"stops\" src=\"customscheme:/pages/support/picture/stops.gif\"></p>"},
          {"9013", "Why was my position closed?",
           "<p>When your margin level falls below the stop-out level, positions are closed, the largest loss first.</p>"},
          {"9014", "What are overnight fees?",
           "<p>Positions held past the daily cut-off pay or earn a swap, shown in the instrument's details.</p>"}}},
        {"Deposits and withdrawals",
         {{"9021", "How long does a withdrawal take?",
           "<p>Most withdrawals reach you within one working day after review.</p>"},
          {"9022", "Which payment methods can I use?",
           "<p>Cards, bank transfer and crypto wallets, depending on your country.</p>"}}},
        {"Account security", {}},
    };
    return categories;
}

const SimHelpArticle* simHelpArticle(const QString& id) {
    // A null result is an ordinary answer: it tells the details route to hand the id on to the
    // announcements.
    for (const SimHelpCategory& category : simHelpCategories())
        for (const SimHelpArticle& article : category.articles)
            if (id == QLatin1String(article.id)) return &article;
    return nullptr;
}

// The host the app called, for the addresses of pages this simulator serves.
QString simOrigin(const SimCall& call) {
    // Taking the host from the request keeps links reachable for a client that knows this machine
    // by another name. Without the header the simulator's own origin is used.
    const QByteArray host = call.request.header("host");
    return host.isEmpty() ? call.state.httpOrigin() : QStringLiteral("http://") + QString::fromLatin1(host);
}

// One user's suggestions, newest first, with the replies the service team wrote.
struct SimFeedbackEntry {
    QString id;
    QString content;
    // Seeded entries hold full addresses; entries from the app hold the picture values just as
    // they were sent, once checked as the user's uploads. They are joined with commas on output,
    // so a value must not contain one.
    QStringList images;
    qint64 addtime = 0;
    // An empty reply means unanswered. is_read and the two support name fields are derived from
    // it.
    QString reply;
    // Zero stands for no reply and is sent as an empty string.
    qint64 replyTime = 0;
};

// Keeps the feedback in memory only, so every start of the simulator begins again with the seeded
// entries. The routes work directly on the stored lists, and there is no lock in here.
class SimFeedbackBook {
public:
    // Creates the seeded list the first time a user is seen, whether by reading or by posting. The
    // origin counts only at that moment; seeded picture addresses keep it afterwards. The result
    // is a reference into the hash, so use it before asking for another user, as an insert can
    // move the entries.
    QList<SimFeedbackEntry>& of(const QString& userId, const QString& origin) {
        auto it = m_entries.find(userId);
        if (it == m_entries.end()) it = m_entries.insert(userId, seeded(origin));
        return *it;
    }
    // One counter serves all users, so no two entries share an id. It is raised before use, which
    // makes the first id 501.
    QString nextId() { return QString::number(++m_lastId); }

private:
    // Seventeen suggestions: two pages, a few with pictures, most answered.
    QList<SimFeedbackEntry> seeded(const QString& origin) {
        // Paired by index with the replies below: both arrays need five entries, to match the "%
        // 5" in the loop.
        static const char* const texts[] = {
            "Please add a dark chart background for the landscape view.",
            "The price alert came a few seconds late this morning.",
            "Could you show the swap rates before I open a position? It would help a lot when holding trades over the weekend, "
            "especially on gold and oil where the rates are larger.",
            "The deposit page asks for my card every time.",
            "I would like more indicators on the chart.",
        };
        // The empty third text leaves entries 2, 7 and 12 of the loop unanswered, so 14 of the 17
        // have a reply.
        static const char* const replies[] = {
            "Thank you, this is planned for the next release.",
            "We found a delay on our side and have fixed it.",
            "",
            "Saved cards are coming soon. Thank you for your patience.",
            "Noted, we will pass it to the product team.",
        };
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QList<SimFeedbackEntry> out;
        for (int i = 0; i < 17; ++i) {
            SimFeedbackEntry entry;
            // Ids rise while the dates go back, so the newest seeded entry has the lowest id.
            // Order comes from the position in the list, not from the id.
            entry.id = nextId();
            entry.content = QString::fromUtf8(texts[i % 5]);
            // The first entry is one day old, the second two days and one hour, and so on. Times
            // fall strictly, which gives the newest-first order without sorting.
            entry.addtime = now - (i + 1) * 86400 - i * 3600;
            entry.reply = QString::fromUtf8(replies[i % 5]);
            // The reply comes two hours after the suggestion. As the newest one is a day old, no
            // reply lies in the future.
            entry.replyTime = entry.reply.isEmpty() ? 0 : entry.addtime + 7200;
            // Entries 0, 4, 8, 12 and 16 get 1, 2, 3, 1 and 2 pictures, so both single and
            // multiple pictures occur, within the limit of four that posting allows.
            if (i % 4 == 0)
                for (int p = 0; p < 1 + i % 3; ++p) entry.images.append(origin + QStringLiteral("/pages/support/picture/shot%1.gif").arg(p + 1));
            out.append(entry);
        }
        return out;
    }

    // A missing key means that the user has not been seeded yet, which differs from an empty list.
    QHash<QString, QList<SimFeedbackEntry>> m_entries;
    int m_lastId = 500;
};

// Numbers and flags go out as strings and the pictures as one comma-separated string. The user id
// is passed in because an entry does not store its owner.
QJsonObject simFeedbackJson(const SimFeedbackEntry& entry, const QString& userId) {
    return QJsonObject{
        {"id", entry.id},
        {"userid", userId},
        {"ip", "127.0.0.1"},
        {"title", ""},
        {"content", entry.content},
        {"images", entry.images.join(QLatin1Char(','))},
        {"addtime", QString::number(entry.addtime)},
        {"is_read", entry.reply.isEmpty() ? "0" : "1"},
        {"huifu", entry.reply},
        {"huifutime", entry.replyTime ? QString::number(entry.replyTime) : QString()},
        {"huifu_username", entry.reply.isEmpty() ? "" : "Brisvale Support"},
        {"huifu_admin", entry.reply.isEmpty() ? "" : "support"},
    };
}

// The icons and the chat page use the origin the app called, and simSupportPage serves them. The
// entries are already in falling order of weigh, so a reordering should change both.
QJsonArray simServices(const QString& origin) {
    return QJsonArray{
        QJsonObject{{"id", "1"}, {"name", "Live chat"}, {"account", "24/7, replies in minutes"},
                    {"thumb", origin + "/pages/support/icon/chat.svg"}, {"status", "1"}, {"weigh", "30"},
                    {"url", origin + "/pages/support/chat/"}, {"appurl", ""}},
        QJsonObject{{"id", "2"}, {"name", "WhatsApp"}, {"account", "+44 20 7946 0321"},
                    {"thumb", origin + "/pages/support/icon/whatsapp.svg"}, {"status", "1"}, {"weigh", "20"},
                    {"url", "whatsapp://send?phone=442079460321"}, {"appurl", "https://wa.me/442079460321"}},
        QJsonObject{{"id", "3"}, {"name", "LINE"}, {"account", "@brisvale"},
                    {"thumb", origin + "/pages/support/icon/line.svg"}, {"status", "1"}, {"weigh", "10"},
                    {"url", "line://ti/p/@brisvale"}, {"appurl", ""}},
    };
}

// All values go in through a single arg call, so a percent sign in the body or title is not
// mistaken for a placeholder. The placeholders are numbered by argument, not by position in the
// page. Title and language are escaped here, while the body is inserted as markup, so plain text
// in it has to be escaped by the caller. Only "ar" switches to right-to-left.
QString simSupportShell(const QString& title, const QString& theme, const QString& lang, const QString& body) {
    const bool rtl = lang == QLatin1String("ar");
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%3\" dir=\"%5\"><head><meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>%1</title>\n"
                          "<link rel=\"stylesheet\" href=\"/pages/assets/pages.css\">\n</head>\n<body class=\"%2\">\n%4\n</body></html>\n")
        .arg(title.toHtmlEscaped(), theme, lang.toHtmlEscaped(), body, rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"));
}

// Sends status 200 in every case, so an error page has to call SimReply::raw itself.
SimReply simSupportHtml(const QString& html) { return SimReply::raw(200, html.toUtf8(), "text/html; charset=utf-8"); }

// A round icon in one colour with a letter.
QByteArray simSupportIcon(const QString& name) {
    // A name without a colour of its own gets the default blue and its first letter, so a new
    // channel's icon works without a change here.
    const QString colour = name == QLatin1String("whatsapp") ? QStringLiteral("#25D366") : name == QLatin1String("line") ? QStringLiteral("#06C755") : QStringLiteral("#5771F9");
    const QString letter = name.left(1).toUpper();
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"88\" height=\"88\" viewBox=\"0 0 88 88\">"
                          "<circle cx=\"44\" cy=\"44\" r=\"44\" fill=\"%1\"/>"
                          "<text x=\"44\" y=\"58\" font-family=\"sans-serif\" font-size=\"40\" font-weight=\"bold\" fill=\"#FFFFFF\" "
                          "text-anchor=\"middle\">%2</text></svg>")
        .arg(colour, letter)
        .toUtf8();
}

// Type is the last part of the page's path and must match exactly. The body leaves out the main
// heading, because simSupportPage writes the title above it.
struct SimLegalPage {
    const char* type;
    const char* title;
    const char* body;
};

const SimLegalPage kSimLegalPages[] = {
    {"agreement", "Client agreement",
     "<p>This agreement sets out the terms on which Brisvale provides its trading services to you.</p>"
     "<h2>1. Services</h2><p>We offer contracts for difference on currencies, metals, energies and indices.</p>"
     "<h2>2. Your account</h2><p>You keep your sign-in details safe and tell us at once of any use you did not make.</p>"},
    {"privacy", "Privacy policy",
     "<p>We collect the data we need to open and run your account and to meet our legal duties.</p>"
     "<h2>What we keep</h2><p>Your identity documents, contact details and trading history, for as long as the law requires.</p>"},
    {"product", "Product disclosure statement",
     "<p>Contracts for difference are leveraged products. You can lose more than your margin on a single position.</p>"},
    {"risk", "Risk disclosure statement",
     "<p>Trading on margin carries a high level of risk and may not be suitable for every investor.</p>"},
};

} // namespace

// Expects a path that begins with the base, which it cuts off by length without comparing. Each
// branch returns, and whatever matches none of them ends in the 404 at the bottom.
SimReply simSupportPage(const SimRequest& request, const QString& theme, const QString& lang) {
    const QString& path = request.path;
    static const QString base = QStringLiteral("/pages/support/");
    const QString rest = path.mid(base.size());
    // The closing slash belongs to the match: the same path without it gets the 404 page.
    if (rest == QLatin1String("about/")) {
        // The !important colours override the stylesheet, so this page keeps its background in
        // either theme. Each button posts to a message handler of the app's web view; post does
        // nothing when that handler is absent, as in an ordinary browser. Handler names and
        // message keys are a contract with the app. The tall empty block makes the page long
        // enough to scroll.
        return simSupportHtml(simSupportShell(
            QStringLiteral("About Brisvale"), theme, lang,
            QStringLiteral("<style>body { background: #EFF7FF !important; color: #333333 !important; padding-top: 96px; } "
                           ".hero { border-radius: 16px; padding: 20px; background: linear-gradient(135deg, #6F8BFF, #5771F9); color: #FFFFFF; } "
                           "button { border: 0; border-radius: 20px; padding: 10px 18px; background: #5771F9; color: #FFFFFF; font-size: 15px; }</style>\n"
                           "<div class=\"hero\"><h1>About Brisvale</h1><p>Trading made clear since 2016.</p></div>\n<p>Brisvale is a broker for leveraged trading on currencies, metals and indices, "
                           "regulated in the jurisdictions where it operates.</p>\n"
                           "<p><button id=\"trade\" type=\"button\">Start trading</button></p>\n"
                           "<p><button id=\"faq\" type=\"button\">Trading guide</button></p>\n"
                           "<p><button id=\"mail\" type=\"button\">Write to us</button></p>\n"
                           "<div style=\"height: 900px\"></div>\n"
                           "<script>\nfunction post(name, body) { var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers[name];"
                           " if (h) h.postMessage(body); }\n"
                           "document.getElementById('trade').onclick = function () { post('nativeBridge', {action: 'openTrade'}); };\n"
                           "document.getElementById('faq').onclick = function () { post('openRoute', {route: 'bv://account/faq'}); };\n"
                           "document.getElementById('mail').onclick = function () { post('openEmail', {email: 'support@brisvale.example'}); };\n"
                           "</script>")));
    }
    // Theme and language change only the frame around this page; its text is fixed English.
    if (rest == QLatin1String("chat/")) {
        return simSupportHtml(simSupportShell(
            QStringLiteral("Live chat"), theme, lang,
            QStringLiteral("<div class=\"header\"><h1>Brisvale web chat</h1></div>\n"
                           "<p><b>Support:</b> Hello! How can we help you today?</p>\n"
                           "<p><input type=\"text\" placeholder=\"Type a message\"> <button type=\"button\">Send</button></p>")));
    }
    if (rest.startsWith(QLatin1String("legal/"))) {
        // Skips the six characters of "legal/", so "legal/risk" looks up "risk". An unknown type
        // leaves the loop without a result, fails the tests below and reaches the 404.
        const QString type = rest.mid(6);
        for (const SimLegalPage& page : kSimLegalPages)
            if (type == QLatin1String(page.type))
                return simSupportHtml(simSupportShell(QString::fromUtf8(page.title), theme, lang,
                                                      QStringLiteral("<h1>%1</h1>\n%2").arg(QString::fromUtf8(page.title), QString::fromUtf8(page.body))));
    }
    // The file name is not looked at: every .gif below picture/ is drawn with the same settings,
    // and only the theme changes it. Articles and seeded feedback can therefore use new names
    // freely.
    if (rest.startsWith(QLatin1String("picture/")) && rest.endsWith(QLatin1String(".gif")))
        return SimReply::raw(200, simCandleChartGif(theme == QLatin1String("dark"), 240, 160, 1), "image/gif");
    // "icon/chat.svg" loses five characters in front and four at the end, which leaves "chat".
    if (rest.startsWith(QLatin1String("icon/")) && rest.endsWith(QLatin1String(".svg")))
        return SimReply::raw(200, simSupportIcon(rest.mid(5).chopped(4)), "image/svg+xml");
    // Calls raw directly because simSupportHtml would send status 200.
    return SimReply::raw(404, simSupportShell(QStringLiteral("Page not found"), theme, lang, QStringLiteral("<h1>Page not found</h1>")).toUtf8(),
                         "text/html; charset=utf-8");
}

// Call this after the routes for the announcements and the general pages have been added. Two
// paths are taken over here, and their earlier handlers are looked up at this moment; one
// registered later would not be found.
void addSupportRoutes(SimRouter& router) {
    router.add(QStringLiteral("app.cms_archives/get_question"), {"POST", false, {}, [](SimCall&) {
                   QJsonArray categories;
                   // The list carries only ids and titles. The app gets an article's content
                   // through the details route, using the id given here.
                   for (const SimHelpCategory& category : simHelpCategories()) {
                       QJsonArray articles;
                       for (const SimHelpArticle& article : category.articles)
                           articles.append(QJsonObject{{"id", QString::fromUtf8(article.id)}, {"title", QString::fromUtf8(article.title)},
                                                       {"description", ""}, {"updatetime", "1760000000"}});
                       categories.append(QJsonObject{{"name", QString::fromUtf8(category.name)}, {"article", articles}});
                   }
                   return SimReply::ok(categories);
               }});

    // Articles share their detail path with the announcements: their own ids are answered here.
    const std::optional<SimRoute> announcements = router.route(QStringLiteral("app.cms_archives/details"));
    // The earlier route is fetched before this add and copied into the lambda. Looked up
    // afterwards, the path would lead to this handler, and passing a request on would call itself
    // without end.
    router.add(QStringLiteral("app.cms_archives/details"), {"POST", false, {QStringLiteral("id")}, [announcements](SimCall& call) {
                   if (const SimHelpArticle* article = simHelpArticle(call.text(QStringLiteral("id")))) {
                       QString content = QString::fromUtf8(article->content);
                       // Adds the host to pictures given by path alone. Sources with the app's
                       // scheme do not match this text, as their quote is followed by the scheme,
                       // so they are left for the next replacement.
                       content.replace(QStringLiteral("src=\"/pages/"), QStringLiteral("src=\"%1/pages/").arg(simOrigin(call)));
                       // The app's cached pictures: its own scheme on this server's address, which the app fetches over http.
                       const QString origin = simOrigin(call);
                       // Taking the origin from "://" onwards drops its http and keeps the
                       // separator and host, which then follow the app's scheme name directly.
                       content.replace(QStringLiteral("src=\"customscheme:/pages/"),
                                       QStringLiteral("src=\"customscheme%1/pages/").arg(origin.mid(origin.indexOf(QLatin1String("://")))));
                       return SimReply::ok(QJsonObject{{"title", QString::fromUtf8(article->title)}, {"description", ""},
                                                       {"updatetime", "1760000000"}, {"createtime", "1750000000"}, {"content", content}});
                   }
                   // The earlier handler gets the same call, so its answer, including its own
                   // errors, goes out unchanged. The 404 below is reached only if no such route
                   // existed.
                   if (announcements) return announcements->handler(call);
                   return SimReply::fail(404, QStringLiteral("Unknown article: %1").arg(call.text(QStringLiteral("id"))));
               }});

    // The security centre's terms page; the other pages stay with the routes before.
    const std::optional<SimRoute> pages = router.route(QStringLiteral("app.cms_archives/page"));
    router.add(QStringLiteral("app.cms_archives/page"), {"POST", false, {QStringLiteral("id")}, [pages](SimCall& call) {
                   // Only this id is answered here. As on the details path, every other id goes to
                   // the handler captured before the route was replaced.
                   if (call.text(QStringLiteral("id")) == QLatin1String("38"))
                       return SimReply::ok(QJsonObject{
                           {"title", "Account security terms"}, {"description", ""}, {"updatetime", "1760000000"},
                           {"content", "<p>Keep your password to yourself and turn on two-step verification.</p>"
                                       "<p>We will <b>never</b> ask for your password by e-mail, phone or chat.</p>"}});
                   if (pages) return pages->handler(call);
                   return SimReply::fail(404, QStringLiteral("No such article"));
               }});

    // Both feedback handlers hold this one book, so a posted suggestion appears in the next list.
    // The shared pointer keeps it alive after this function returns, for as long as a handler
    // exists.
    auto book = std::make_shared<SimFeedbackBook>();
    router.add(QStringLiteral("app.user/get_yijian_list"), {"POST", true, {QStringLiteral("page")}, [book](SimCall& call) {
                   // The default of 0 turns a missing page into the error below, unlike the
                   // strategy lists, which fall back to page 1.
                   const int page = call.number(QStringLiteral("page"), 0);
                   if (page < 1) return SimReply::fail(400, QStringLiteral("page must be 1 or more"));
                   // A user's first visit creates the seeded entries here, so the first page shows
                   // 15 and the second the remaining 2. The handler reads call.userId without
                   // testing it, so the route must stay one that runs with a known user.
                   const QList<SimFeedbackEntry>& entries = book->of(*call.userId, simOrigin(call));
                   constexpr int perPage = 15;
                   QJsonArray data;
                   // Widening to qsizetype before multiplying keeps a very large page number from
                   // overflowing an int. A page past the end gives empty data, not an error.
                   for (qsizetype i = qsizetype(page - 1) * perPage; i < entries.size() && i < qsizetype(page) * perPage; ++i)
                       data.append(simFeedbackJson(entries.at(i), *call.userId));
                   // Rounds up, so 17 entries give (17 + 14) / 15 = 2 pages; an empty list still
                   // counts as one page.
                   const qsizetype lastPage = std::max<qsizetype>(1, (entries.size() + perPage - 1) / perPage);
                   return SimReply::ok(QJsonObject{{"total", QString::number(entries.size())}, {"per_page", QString::number(perPage)},
                                                   {"current_page", QString::number(page)}, {"last_page", QString::number(lastPage)},
                                                   {"data", data}});
               }});
    router.add(QStringLiteral("app.user/apps_yijian"), {"POST", true, {QStringLiteral("content")}, [book](SimCall& call) {
                   // All checks come before the book is touched, so a refused suggestion stores
                   // nothing and uses up no id.
                   const QString content = call.text(QStringLiteral("content"));
                   if (content.isEmpty()) return SimReply::fail(400, QStringLiteral("Please tell us your suggestion"));
                   // QString::size counts UTF-16 units, so an emoji outside the basic plane counts
                   // as two.
                   if (content.size() > 2000) return SimReply::fail(400, QStringLiteral("Your suggestion is too long"));
                   // Skipping empty parts turns an empty field into no pictures; otherwise it
                   // would yield one empty name and fail the upload check.
                   const QStringList images = call.text(QStringLiteral("images")).split(QLatin1Char(','), Qt::SkipEmptyParts);
                   if (images.size() > 4) return SimReply::fail(400, QStringLiteral("At most four pictures"));
                   // Each picture must be an upload of this same user, and a single unknown one
                   // refuses the whole suggestion.
                   for (const QString& image : images)
                       if (!call.state.isUploadOf(image, *call.userId)) return SimReply::fail(400, QStringLiteral("Unknown picture: %1").arg(image));
                   // Fetching the list first lets a new user's seeded entries take their ids
                   // before the new one. For the very first user they are 501 to 517 and the
                   // suggestion becomes 518.
                   QList<SimFeedbackEntry>& entries = book->of(*call.userId, simOrigin(call));
                   SimFeedbackEntry entry;
                   entry.id = book->nextId();
                   entry.content = content;
                   entry.images = images;
                   entry.addtime = QDateTime::currentSecsSinceEpoch();
                   // The list is never sorted, so adding at the front is what keeps the newest
                   // first.
                   entries.prepend(entry);
                   return SimReply::ok(QJsonValue::Null);
               }});

    // The list is built per request because its icon and chat addresses depend on the host that
    // the app called.
    router.add(QStringLiteral("app.index/get_services_list"),
               {"POST", false, {}, [](SimCall& call) { return SimReply::ok(simServices(simOrigin(call))); }});
}
