#include "chart/view/CaptionView.h"

#include "chart/model/PixelCeil.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

CaptionView::CaptionView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
}

void CaptionView::setAttributedTexts(const QList<Caption>& texts) {
    m_laidOut.resize(size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        LaidOut& l = m_laidOut[size_t(i)];
        const Caption& c = texts[i];
        if (l.text == c.text && l.font == c.font && !l.laidOut.text().isNull()) continue;
        l.text = c.text;
        l.font = c.font;
        // Laid out at its first paint, under the painter's transform; measured here.
        l.laidOut = QStaticText(c.text);
        l.laidOut.setTextFormat(Qt::PlainText);
        const QFontMetricsF metrics(c.font);
        l.size = QSizeF(std::ceil(metrics.horizontalAdvance(c.text)), std::ceil(metrics.height()));
    }
    if (texts != m_texts) update();
    m_texts = texts;
}

void CaptionView::markDirty() {
    m_dirty = true;
    update();
}

void CaptionView::setPadding(QMarginsF padding) {
    m_padding = padding;
    markDirty();
}
void CaptionView::setHorizontalSpacing(double spacing) {
    m_hSpacing = spacing;
    markDirty();
}
void CaptionView::setVerticalSpacing(double spacing) {
    m_vSpacing = spacing;
    markDirty();
}

void CaptionView::setFrame(const QRectF& frame) {
    const bool widthChanged = pixelCeil(frame.width()) != pixelCeil(m_frame.width());
    m_frame = frame;
    setGeometry(int(std::floor(frame.x())), int(std::floor(frame.y())), int(std::ceil(frame.width())),
                int(std::ceil(frame.height())));
    if (widthChanged) markDirty();
}

void CaptionView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutIfNeeded();
}

QSizeF CaptionView::sizeThatFits(QSizeF proposed) {
    const std::vector<QRectF> before = m_frames;
    m_frames.assign(m_laidOut.size(), QRectF());
    if (m_laidOut.empty()) return {0, 0};
    const double available = proposed.width() - m_padding.left() - m_padding.right();
    double y = m_padding.top();
    double rowHeight = 0;
    double used = 0;
    bool rowEmpty = true;
    for (size_t i = 0; i < m_laidOut.size(); ++i) {
        const QSizeF s = m_laidOut[i].size;
        if (!rowEmpty && s.width() > available - used) {
            y += rowHeight + m_vSpacing;
            rowHeight = 0;
            used = 0;
            rowEmpty = true;
        }
        m_frames[i] = QRectF(m_padding.left() + used, y, s.width(), s.height());
        rowHeight = std::max(rowHeight, s.height());
        used += s.width() + m_hSpacing;
        rowEmpty = false;
    }
    if (m_frames != before) update();
    return {proposed.width(), y + rowHeight + m_padding.bottom()};
}

void CaptionView::sizeToFit() {
    const QSizeF size = sizeThatFits(QSizeF(m_frame.width(), m_frame.height()));
    m_frame.setSize(size);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    m_dirty = false;
}

void CaptionView::layoutIfNeeded() {
    if (!m_dirty) return;
    sizeThatFits(m_frame.size());
    m_dirty = false;
}

void CaptionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const size_t n = std::min({m_laidOut.size(), m_frames.size(), size_t(m_texts.size())});
    for (size_t i = 0; i < n; ++i) {
        // Each text stands at the left of its frame, centred in its height, as a label would.
        const LaidOut& l = m_laidOut[i];
        const QRectF frame = m_frames[i].toAlignedRect();
        painter.setFont(l.font);
        painter.setPen(m_texts[qsizetype(i)].color);
        painter.drawStaticText(QPointF(frame.left(), frame.top() + (frame.height() - l.size.height()) / 2), l.laidOut);
    }
}

#include "moc_CaptionView.cpp"
