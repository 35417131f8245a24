/*
 * Keeps one label per caption and flows the labels into rows. New texts go through
 * setAttributedTexts, which fills the labels without placing them; sizeThatFits measures and
 * places them, and sizeToFit also adopts the resulting height. Padding, spacing and width changes
 * set the dirty flag, which layoutIfNeeded acts on.
 */
#include "chart/Widget/CaptionView.h"

#include "chart/Model/PixelCeil.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QResizeEvent>
#include <cmath>

CaptionView::CaptionView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
}

// Moves labels between the visible and reusable lists from their ends. Surplus labels are hidden
// but stay children of this widget, which deletes them with itself.
void CaptionView::setLabelCount(size_t n) {
    while (m_visible.size() < n) {
        QLabel* label;
        if (!m_reusable.empty()) {
            label = m_reusable.back();
            m_reusable.pop_back();
        } else {
            label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        label->show();
        m_visible.push_back(label);
    }
    while (m_visible.size() > n) {
        QLabel* label = m_visible.back();
        m_visible.pop_back();
        label->hide();
        m_reusable.push_back(label);
    }
}

void CaptionView::setAttributedTexts(const QList<Caption>& texts) {
    setLabelCount(size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QLabel* label = m_visible[size_t(i)];
        const Caption& c = texts[i];
        // A recycled label still has the font, colour and text of its last use, so each is
        // compared and set only on a difference.
        if (label->font() != c.font) label->setFont(c.font);
        QPalette palette = label->palette();
        if (palette.color(QPalette::WindowText) != c.color) {
            palette.setColor(QPalette::WindowText, c.color);
            label->setPalette(palette);
        }
        if (label->text() != c.text) label->setText(c.text);
    }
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
    // Compared before m_frame is overwritten, as the old width is gone afterwards.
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

QSizeF CaptionView::measure(size_t index) const {
    const QLabel* label = m_visible[index];
    if (m_measured.size() <= index) m_measured.resize(index + 1);
    Measured& m = m_measured[index];
    // The cache goes by position, so a slot is measured again when its label's text or font
    // differs from what was stored.
    if (m.text != label->text() || m.font != label->font()) {
        const QFontMetricsF metrics(label->font());
        m = Measured{label->text(), label->font(), {std::ceil(metrics.horizontalAdvance(label->text())), std::ceil(metrics.height())}};
    }
    return m.size;
}

QSizeF CaptionView::sizeThatFits(QSizeF proposed) {
    m_frames.assign(m_visible.size(), QRectF());
    // Without captions the view needs no room at all: neither the padding nor the proposed width
    // counts.
    if (m_visible.empty()) return {0, 0};
    const double available = proposed.width() - m_padding.left() - m_padding.right();
    double y = m_padding.top();
    double rowHeight = 0;
    double used = 0;
    bool rowEmpty = true;
    for (size_t i = 0; i < m_visible.size(); ++i) {
        const QSizeF s = measure(i);
        // The first label of a row is placed even when it is too wide, so no row stays empty. With
        // 100 points available, spacing 8 and widths 60, 30 and 20, the second label fits the 32
        // left; the third finds none left and wraps.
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
    // Rounds outward to whole pixels, so a label is not smaller than its measured text.
    for (size_t i = 0; i < m_visible.size(); ++i) m_visible[i]->setGeometry(m_frames[i].toAlignedRect());
    return {proposed.width(), y + rowHeight + m_padding.bottom()};
}

void CaptionView::sizeToFit() {
    const QSizeF size = sizeThatFits(QSizeF(m_frame.width(), m_frame.height()));
    // Set before resize(), because a resize event arriving while the rows are dirty lays them out
    // from m_frame.
    m_frame.setSize(size);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    m_dirty = false;
}

void CaptionView::layoutIfNeeded() {
    if (!m_dirty) return;
    sizeThatFits(m_frame.size());
    m_dirty = false;
}

std::vector<QRectF> CaptionView::labelFrames() const { return m_frames; }
