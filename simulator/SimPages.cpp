#include "SimPages.h"

#include <QUrlQuery>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct SimPatternPage {
    const char* title;
    const char* summary;
    const char* howToTrade;
};

// In the order of the patterns' icon numbers.
constexpr std::array<SimPatternPage, 10> kSimPatternPages{{
    {"Double bottom", "Two lows at about the same level with a moderate rally between them: sellers failed twice to push the price lower.",
     "The pattern completes when the price closes above the high between the two lows (the neckline). The usual target is the neckline plus the depth of the lows; a stop goes below the second low."},
    {"Double top", "Two highs at about the same level with a moderate dip between them: buyers failed twice to push the price higher.",
     "The pattern completes when the price closes below the low between the two highs. The usual target is the neckline minus the height of the highs; a stop goes above the second high."},
    {"Head and shoulders bottom", "Three lows, the middle one the deepest: a falling trend losing its strength.",
     "A close above the neckline joining the two rally highs confirms the turn. The target is the neckline plus the distance from the head to the neckline."},
    {"Head and shoulders top", "Three highs, the middle one the highest: a rising trend losing its strength.",
     "A close below the neckline joining the two dip lows confirms the turn. The target is the neckline minus the distance from the head to the neckline."},
    {"Triple bottom", "Three lows at about the same level: strong support that sellers could not break.",
     "The pattern completes on a close above the highest rally between the lows; the target is that level plus the height of the range."},
    {"Triple top", "Three highs at about the same level: strong resistance that buyers could not break.",
     "The pattern completes on a close below the lowest dip between the highs; the target is that level minus the height of the range."},
    {"Bullish pennant", "A sharp rise (the pole) followed by a small symmetrical triangle: a pause before the trend goes on.",
     "A close above the triangle's upper line signals the continuation; the target is the breakout level plus the length of the pole."},
    {"Bearish pennant", "A sharp fall (the pole) followed by a small symmetrical triangle: a pause before the trend goes on.",
     "A close below the triangle's lower line signals the continuation; the target is the breakout level minus the length of the pole."},
    {"Bullish flag", "A sharp rise followed by a short channel sloping gently down against the trend.",
     "A close above the channel's upper line signals the continuation; the target is the breakout level plus the length of the pole."},
    {"Bearish flag", "A sharp fall followed by a short channel sloping gently up against the trend.",
     "A close below the channel's lower line signals the continuation; the target is the breakout level minus the length of the pole."},
}};

QString simPageShell(const QString& title, const QString& theme, const QString& lang, const QString& body) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"%3\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title>\n<style>\n"
               "body { font-family: sans-serif; margin: 16px; }\n"
               "body.dark { background-color: #151A20; color: #FFFFFF; }\n"
               "body.light { background-color: #FAFAFA; color: #333333; }\n"
               "h1 { font-size: 20px; }\nh2 { font-size: 16px; }\np { font-size: 14px; }\n"
               "a.trade { color: #5771F9; font-weight: bold; text-decoration: none; }\n</style>\n"
               "<script>window.setTheme = function (name) { document.body.className = name; };</script>\n"
               "</head>\n<body class=\"%2\">\n%4\n<p><a class=\"trade\" "
               "href=\"javascript:window.webkit.messageHandlers.nativeBridge.postMessage({action: 'openTrade'})\">Trade now</a></p>\n"
               "</body></html>\n")
        .arg(title.toHtmlEscaped(), theme, lang.toHtmlEscaped(), body);
}

} // namespace

SimReply simWebPage(const SimRequest& request) {
    if (request.method != "GET") return SimReply::fail(405, QStringLiteral("Pages are read with GET"));
    const QUrlQuery query(request.query);
    const QString theme = query.queryItemValue(QStringLiteral("theme")) == QLatin1String("light") ? QStringLiteral("light") : QStringLiteral("dark");
    const QString lang = query.queryItemValue(QStringLiteral("lang")).isEmpty() ? QStringLiteral("en") : query.queryItemValue(QStringLiteral("lang"));
    const QString base = QStringLiteral("/pages/ai-pattern/");
    if (request.path == base || request.path == base.chopped(1)) {
        QString body = QStringLiteral("<h1>AI patterns</h1>\n<p>Our pattern recognition scans the charts of every instrument for ten classic "
                                      "chart patterns. When one forms, it publishes a strategy with an entry price, a take-profit and a "
                                      "stop-loss on the side the pattern points to.</p>\n");
        for (const SimPatternPage& page : kSimPatternPages)
            body += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n").arg(QString::fromUtf8(page.title), QString::fromUtf8(page.summary));
        return SimReply::raw(200, simPageShell(QStringLiteral("AI patterns"), theme, lang, body).toUtf8(), "text/html; charset=utf-8");
    }
    const QString detail = base + QStringLiteral("detail/icon_");
    bool isNumber = false;
    const int index = request.path.startsWith(detail) ? request.path.mid(detail.size()).toInt(&isNumber) : 0;
    if (!isNumber || index < 1 || index > int(kSimPatternPages.size()))
        return SimReply::raw(404, QByteArrayLiteral("<!DOCTYPE html><html><body><h1>Page not found</h1></body></html>"), "text/html; charset=utf-8");
    const SimPatternPage& page = kSimPatternPages[std::size_t(index - 1)];
    const QString body = QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n<h2>How to trade it</h2>\n<p>%3</p>\n")
                             .arg(QString::fromUtf8(page.title), QString::fromUtf8(page.summary), QString::fromUtf8(page.howToTrade));
    return SimReply::raw(200, simPageShell(QString::fromUtf8(page.title), theme, lang, body).toUtf8(), "text/html; charset=utf-8");
}

namespace {

// Codes of 4 bits, least significant first, in sub-blocks of at most 255 bytes.
class SimGifCodeWriter {
public:
    void put(int code) {
        m_bits |= quint32(code) << m_count;
        m_count += 4;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish() {
        if (m_count > 0) m_bytes.append(char(m_bits & 0xFF));
        QByteArray blocks;
        for (qsizetype at = 0; at < m_bytes.size(); at += 255) {
            const QByteArray part = m_bytes.mid(at, 255);
            blocks.append(char(part.size()));
            blocks.append(part);
        }
        blocks.append('\0');
        return blocks;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_count = 0;
};

void simGifWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// One frame's pixels (palette indexes 0-7) as GIF image data: a clear code before every five
// pixels keeps the code table, and so the code width, from growing.
QByteArray simGifImageData(const std::vector<quint8>& pixels) {
    QByteArray out;
    out.append(char(3)); // minimum code size: eight colours
    SimGifCodeWriter codes;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % 5 == 0) codes.put(8);
        codes.put(pixels[i]);
    }
    codes.put(9);
    out.append(codes.finish());
    return out;
}

} // namespace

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
        const double drift = 0.018 * std::sin(c * 0.9) + (c < 16 ? 0.012 : -0.02);
        const double open = price, close = std::clamp(price + drift, 0.08, 0.92);
        bars.push_back({open, std::min(0.95, std::max(open, close) + 0.03), std::max(0.05, std::min(open, close) - 0.03), close});
        price = close;
    }
    for (int f = 0; f < frames; ++f) {
        std::vector<quint8> pixels(std::size_t(width) * std::size_t(height), 0);
        const auto set = [&](int x, int y, quint8 colour) {
            if (x >= 0 && y >= 0 && x < width && y < height) pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = colour;
        };
        for (int y = height / 5; y < height; y += height / 5)
            for (int x = 0; x < width; ++x) set(x, y, 1);
        const double slot = double(width) / candles;
        const auto rowOf = [&](double v) { return int((1 - v) * (height - 1)); };
        // Frame f shows the candles up to its share of them, so the chart grows as it plays.
        const int shown = candles - (frames - 1 - f) * 3;
        for (int c = 0; c < std::max(0, shown); ++c) {
            const auto& [open, high, low, close] = bars[std::size_t(c)];
            const quint8 colour = close >= open ? 2 : 3;
            const int x0 = int(c * slot + slot * 0.2), x1 = int((c + 1) * slot - slot * 0.2), mid = int(c * slot + slot / 2);
            for (int y = rowOf(high); y <= rowOf(low); ++y) set(mid, y, colour);
            for (int y = rowOf(std::max(open, close)); y <= rowOf(std::min(open, close)); ++y)
                for (int x = x0; x <= x1; ++x) set(x, y, colour);
        }
        // The turning point, dashed across the chart.
        const int level = rowOf(bars[15][3]);
        for (int x = 0; x < width; ++x)
            if ((x / 4) % 2 == 0) set(x, level, 4);
        gif.append(QByteArray::fromHex("21F904")); // frame timing: half a second
        gif.append(char(0));
        simGifWord(gif, 50);
        gif.append('\0');
        gif.append('\0');
        gif.append(char(0x2C));
        simGifWord(gif, 0);
        simGifWord(gif, 0);
        simGifWord(gif, width);
        simGifWord(gif, height);
        gif.append('\0');
        gif.append(simGifImageData(pixels));
    }
    gif.append(char(0x3B));
    return gif;
}

SimReply simStrategyPicture(const SimRequest& request) {
    // The strategy charts and the adverts' pictures (a chart banner without words).
    const bool known = request.path.startsWith(QLatin1String("/pmsync/images/strategy/"))
                       || request.path.startsWith(QLatin1String("/pmsync/images/advert/"));
    if (request.method != "GET" || !known || !request.path.endsWith(QLatin1String(".gif")))
        return SimReply::fail(404, QStringLiteral("Unknown picture: %1").arg(request.path));
    const bool dark = request.path.contains(QLatin1String(".darktheme."));
    static const QByteArray darkGif = simCandleChartGif(true, 240, 180, 4);
    static const QByteArray lightGif = simCandleChartGif(false, 240, 180, 4);
    return SimReply::raw(200, dark ? darkGif : lightGif, "image/gif");
}
