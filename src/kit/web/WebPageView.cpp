#include "kit/web/WebPageView.h"

#include "kit/web/WebScript.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>

namespace kit {

struct WebPageView::Impl {
    QPointer<QTextBrowser> browser;
    QNetworkAccessManager* network = nullptr;
    QPointer<QNetworkReply> reply;
    QString html;
    QUrl url;

    void show(bool keepPlace) {
        if (!browser) return;
        const int place = browser->verticalScrollBar()->value();
        browser->document()->setBaseUrl(url);
        browser->setHtml(html);
        if (keepPlace) browser->verticalScrollBar()->setValue(place);
    }
    // The body's class becomes `name`.
    void setBodyClass(const QString& name) {
        static const QRegularExpression bodyTag(QStringLiteral("<body\\b([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression classAttribute(QStringLiteral("\\sclass\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]*)"),
                                                       QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch tag = bodyTag.match(html);
        if (!tag.hasMatch()) return;
        QString attributes = tag.captured(1);
        attributes.remove(classAttribute);
        QString escaped = name.toHtmlEscaped();
        html.replace(tag.capturedStart(), tag.capturedLength(), QStringLiteral("<body class=\"%1\"%2>").arg(escaped, attributes));
        show(true);
    }
};

WebPageView::WebPageView() : d(std::make_unique<Impl>()) {
    auto* browser = new QTextBrowser;
    d->browser = browser;
    browser->setFrameShape(QFrame::NoFrame);
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    browser->viewport()->setAutoFillBackground(false);
    d->network = new QNetworkAccessManager(browser);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [this](const QUrl& link) { followLink(link); });
}

WebPageView::~WebPageView() {
    stop();
    delete d->browser.data();
}

QWidget* WebPageView::widget() { return d->browser; }
QTextBrowser* WebPageView::browser() const { return d->browser; }
QString WebPageView::html() const { return d->html; }

void WebPageView::stop() {
    if (!d->reply) return;
    QNetworkReply* reply = d->reply;
    d->reply = nullptr;
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
}

void WebPageView::load(const QUrl& url, int timeoutMs) {
    stop();
    d->url = url;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutMs);
    if (events.started) events.started();
    QNetworkReply* reply = d->network->get(request);
    d->reply = reply;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64 total) {
        if (total > 0 && events.progress) events.progress(0.1 + 0.8 * double(received) / double(total));
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
        reply->deleteLater();
        if (d->reply != reply) return;
        d->reply = nullptr;
        if (reply->error() != QNetworkReply::NoError && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0) {
            if (events.failed) events.failed(reply->errorString());
            return;
        }
        // A page the server answered with an error status is shown as it came, like any other.
        d->html = QString::fromUtf8(reply->readAll());
        d->show(false);
        if (events.finished) events.finished();
    });
}

void WebPageView::evaluate(const QString& script, Result done) {
    QString error;
    const QList<WebScriptCall> calls = WebScript::parse(script, &error);
    QJsonValue result(QJsonValue::Undefined);
    if (error.isEmpty()) {
        for (const WebScriptCall& call : calls) {
            const QString handler = WebScript::messageHandlerName(call.function);
            if (!handler.isEmpty()) {
                if (events.message) events.message(handler, call.arguments.isEmpty() ? QJsonValue() : call.arguments.first());
            } else if (call.function == QLatin1String("window.setTheme")) {
                d->setBodyClass(call.arguments.isEmpty() ? QString() : call.arguments.first().toString());
            } else {
                error = QStringLiteral("TypeError: %1 is not a function").arg(call.function);
                break;
            }
        }
    }
    if (!done || !d->browser) return;
    // Like a browser, the result comes on a later turn of the event loop.
    QMetaObject::invokeMethod(
        d->browser.data(), [done, result, error] { done(error.isEmpty() ? result : QJsonValue(QJsonValue::Undefined), error); },
        Qt::QueuedConnection);
}

void WebPageView::followLink(const QUrl& link) {
    if (link.scheme() != QLatin1String("javascript")) return;
    const QString script = QUrl::fromPercentEncoding(link.toEncoded());
    evaluate(script.mid(QStringLiteral("javascript:").size()), {});
}

} // namespace kit
