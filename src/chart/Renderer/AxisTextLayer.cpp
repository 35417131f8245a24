/*
 * Draws axis captions from text laid out in advance, so painting just positions it. Callers set
 * the count first and then fill labels by index. The setters return early when nothing changes,
 * which avoids needless repaints.
 */
#include "chart/Renderer/AxisTextLayer.h"

#include <QPainter>

void AxisTextLayer::paint(QPainter& painter) const {
    if (m_labels.empty()) return;
    painter.setFont(m_font);
    painter.setPen(m_color);
    for (const Label& label : m_labels) {
        if (label.text.isEmpty()) continue;
        const QSizeF size = label.laidOut.size();
        // Centres the text in its frame: a 30-wide text in a 40-wide frame starts 5 from the left.
        const QPointF centred(label.frame.left() + (label.frame.width() - size.width()) / 2,
                              label.frame.top() + (label.frame.height() - size.height()) / 2);
        painter.drawStaticText(m_origin + centred, label.laidOut);
    }
}

void AxisTextLayer::setStyle(const QColor& color, const QFont& font) {
    if (color == m_color && font == m_font) return;
    m_color = color;
    if (font != m_font) {
        m_font = font;
        // Existing layouts were prepared for the old font and must be redone; a colour change
        // alone needs no new layout.
        for (Label& label : m_labels) label.laidOut.prepare(QTransform(), m_font);
    }
    setNeedsDisplay();
}

void AxisTextLayer::setCount(size_t count) {
    if (count == m_labels.size()) return;
    m_labels.resize(count);
    setNeedsDisplay();
}

void AxisTextLayer::setLabel(size_t index, const QString& text, const QRectF& frame) {
    // at() throws when the index is not below the count given to setCount.
    Label& label = m_labels.at(index);
    if (label.text == text && label.frame == frame) return;
    if (label.text != text) {
        label.text = text;
        label.laidOut = QStaticText(text);
        label.laidOut.setTextFormat(Qt::PlainText);
        // Prepared after the text format is set, so the layout is made once as plain text. A label
        // that just moves keeps its layout.
        label.laidOut.prepare(QTransform(), m_font);
    }
    label.frame = frame;
    setNeedsDisplay();
}

void AxisTextLayer::setOrigin(QPointF origin) {
    if (origin == m_origin) return;
    m_origin = origin;
    setNeedsDisplay();
}
