#pragma once

#include "SimHttp.h"

// The broker's web pages the app shows in its web screens, under "/pages/": the AI pattern
// introduction ("/pages/ai-pattern/") and one page per pattern ("/pages/ai-pattern/detail/icon_<n>",
// n 1 to 10). The query's "theme" ("dark" or "light") picks the body class the page is styled by,
// and window.setTheme(name) switches it; the "Trade now" link posts "openTrade" to the app's
// "nativeBridge". Anything else under "/pages/" is 404.
SimReply simWebPage(const SimRequest& request);

// The analyst strategies' chart pictures, "/pmsync/images/strategy/<day>/<name>.gif" (the dark
// variant when the name holds ".darktheme."): a small animated candle chart as a GIF. Anything
// else under "/pmsync/" is 404.
SimReply simStrategyPicture(const SimRequest& request);
// The same picture's bytes: `frames` frames of width × height.
QByteArray simCandleChartGif(bool dark, int width, int height, int frames);
