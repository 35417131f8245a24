#pragma once

#include "simulator/SimHttp.h"

// The broker's web pages the app shows in its web screens, under "/pages/", real pages with one style
// sheet ("/pages/assets/pages.css") and one script ("/pages/assets/pages.js"): the AI pattern
// introduction ("/pages/ai-pattern/") and one page per pattern ("/pages/ai-pattern/detail/icon_<n>",
// n 1 to 10). The query's "theme" ("dark" or "light") picks the body class the page is styled by, and
// window.setTheme(name) switches it; "lang" is the page's language ("ar": in Arabic, right to left).
// Their "Trade now" button posts {action: "openTrade"} to the app's "nativeBridge" handler.
// Pages the web view's own checks load: "/pages/bridge/" (its script posts {page: "bridge", ready,
// title, handlers} to "nativeBridge" once loaded), "/pages/long/?height=<px>" (three parts, that tall),
// "/pages/links/" (a route, a plain http page elsewhere, a local file, a new window and a download)
// and "/pages/download/<name>" (a file to save). "/pages/activity/?id=<n>": a campaign page that sends
// every action of the activity bridge ({action, params, callbackId}) and shows the replies and events.
// Anything else under "/pages/" is 404.
SimReply simWebPage(const SimRequest& request);
// The support pages under "/pages/support/": the about page (its buttons post "openTrade", "openRoute"
// and "openEmail"), the legal documents ("legal/<kind>"), the web chat ("chat/"), pictures and icons.
SimReply simSupportPage(const SimRequest& request, const QString& theme, const QString& lang);

// The analyst strategies' chart pictures, "/pmsync/images/strategy/<day>/<name>.gif" (the dark
// variant when the name holds ".darktheme."): a small animated candle chart as a GIF. The seeded
// static pictures under "/pmsync/static/": "icons/<code>.png", an instrument's round badge with the
// first letters of its code (SVG), "payways/<name>.png", a deposit method's logo (SVG), and
// "banners/…", "activity/…", the chart banner. Anything else under "/pmsync/" is 404.
SimReply simStrategyPicture(const SimRequest& request);
// The seeded records name the broker's static host for their pictures; the answers the simulator
// sends point those of the paths above at itself (`host`, the request's Host header).
SimReply simServedStaticPictures(SimReply reply, const QByteArray& host);
// The same picture's bytes: `frames` frames of width × height.
QByteArray simCandleChartGif(bool dark, int width, int height, int frames);
