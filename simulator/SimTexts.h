#pragma once

#include <QString>

struct SimReply;

// The texts the simulator makes itself for a screen to show (failure messages, push banners) in
// the language the app asked for with its "language" header: Simplified Chinese for "zh-Hans",
// Traditional Chinese for "zh-Hant", English as written for every other language. A text without
// a translation stays English.
QString simText(const QString& english, const QString& language);

// The language of a "language" header value: "zh-Hans", "zh-Hant" or "en".
QString simTextLanguage(const QString& header);

// `reply` with the message of its failure envelope in `language`; other answers as they are.
SimReply simLocalizedFailure(const SimReply& reply, const QString& language);
