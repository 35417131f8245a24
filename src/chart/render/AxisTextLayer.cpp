/*
 * Keeps axis labels measured ahead of painting, so that a paint only has to centre and draw them.
 * setLabel and setStyle both take their texts from laidOut, which looks in m_recent first and
 * measures with m_font on a miss. Each label holds its own copy of the result, so emptying
 * m_recent leaves the labels intact.
 */
#include "chart/render/AxisTextLayer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

void AxisTextLayer::paint(QPainter& painter) const {
    if (m_labels.empty()) return;
    painter.setFont(m_font);
    painter.setPen(m_color);
    // Drawn from the view's corner, so that scrolling does not change the transform the texts
    // were laid out under.
    painter.translate(m_origin);
    for (const Label& label : m_labels) {
        if (label.text.isEmpty()) continue;
        // Centred by the exact width, not the rounded one: a text 41.5 wide in a frame 60 wide
        // starts 9.25 from the frame's left.
        const QPointF centred(label.frame.left() + (label.frame.width() - label.width) / 2,
                              label.frame.top() + (label.frame.height() - label.height) / 2);
        painter.drawStaticText(centred, label.laidOut);
    }
}

void AxisTextLayer::setStyle(const QColor& color, const QFont& font) {
    if (color == m_color && font == m_font) return;
    m_color = color;
    if (font != m_font) {
        m_font = font;
        // The kept texts were measured in the old font. They must go after m_font is set and
        // before the loop, or laidOut would return the old sizes.
        m_recent.clear();
        for (Label& label : m_labels) {
            const LaidOut& made = laidOut(label.text);
            label.laidOut = made.text;
            label.width = made.exactWidth;
            label.height = made.height;
        }
    }
    setNeedsDisplay();
}

// The reference points into m_recent, and the next call may clear or rehash it, so callers copy
// what they need at once.
const AxisTextLayer::LaidOut& AxisTextLayer::laidOut(const QString& text) {
    constexpr qsizetype kRecentTexts = 256;
    if (auto it = m_recent.constFind(text); it != m_recent.cend()) return *it;
    if (m_recent.size() >= kRecentTexts) m_recent.clear();
    LaidOut made;
    // Laid out at its first paint, under the painter's transform; measured here.
    made.text = QStaticText(text);
    made.text.setTextFormat(Qt::PlainText);
    const QFontMetricsF metrics(m_font);
    made.exactWidth = metrics.horizontalAdvance(text);
    made.width = std::ceil(made.exactWidth);
    made.height = metrics.height();
    return *m_recent.insert(text, made);
}

double AxisTextLayer::widthOf(const QString& text) { return laidOut(text).width; }

void AxisTextLayer::setCount(size_t count) {
    if (count == m_labels.size()) return;
    m_labels.resize(count);
    setNeedsDisplay();
}

void AxisTextLayer::setLabel(size_t index, const QString& text, const QRectF& frame) {
    Label& label = m_labels.at(index);
    if (label.text == text && label.frame == frame) return;
    if (label.text != text) {
        const LaidOut& made = laidOut(text);
        label.text = text;
        label.laidOut = made.text;
        label.width = made.exactWidth;
        label.height = made.height;
    }
    label.frame = frame;
    setNeedsDisplay();
}

void AxisTextLayer::setOrigin(QPointF origin) {
    if (origin == m_origin) return;
    m_origin = origin;
    setNeedsDisplay();
}
