#include "kit/control/SegmentedControl.h"
#include "kit/Color.h"

#include "kit/Font.h"
#include "kit/Touch.h"
#include "kit/text/TextMeasure.h"
#include "rx/Rx.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kit {

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : Control(parent), m_titles(titles), m_font(systemFont(13)), m_selectedFont(systemFont(13, FontWeight::Semibold)) {
    setBackgroundColor(QColor(118, 118, 128, 30));
    setCornerRadius(8);
}

SegmentedControl::~SegmentedControl() = default;

void SegmentedControl::setTitles(const QStringList& titles) {
    m_titles = titles;
    if (m_selected >= m_titles.size()) m_selected = -1;
    invalidateIntrinsicContentSize();
    update();
}
int SegmentedControl::selectedSegmentIndex() const { return m_selected; }

void SegmentedControl::setSelectedSegmentIndex(int index) {
    m_selected = index >= 0 && index < m_titles.size() ? index : -1;
    m_position = -1;
    update();
}

void SegmentedControl::setSelectionPosition(double position) {
    m_position = m_titles.isEmpty() ? -1 : std::clamp(position, 0.0, double(m_titles.size() - 1));
    update();
}

double SegmentedControl::selectionPosition() const { return m_position >= 0 ? m_position : m_selected; }

QColor SegmentedControl::drawnTitleColor(int index) const {
    if (m_position < 0) return index == m_selected ? m_selectedColor : m_color;
    const double near = std::max(0.0, 1 - std::abs(m_position - index));
    const auto mix = [near](double from, double to) { return from + (to - from) * near; };
    return QColor::fromRgbF(float(mix(m_color.redF(), m_selectedColor.redF())), float(mix(m_color.greenF(), m_selectedColor.greenF())),
                            float(mix(m_color.blueF(), m_selectedColor.blueF())), float(mix(m_color.alphaF(), m_selectedColor.alphaF())));
}
void SegmentedControl::setFont(const QFont& font, bool selected) {
    (selected ? m_selectedFont : m_font) = font;
    invalidateIntrinsicContentSize();
    update();
}
void SegmentedControl::setTitleColor(const QColor& c, bool selected) {
    (selected ? m_selectedColor : m_color) = c;
    update();
}

rx::Observable<int> SegmentedControl::selectedIndex() const {
    QPointer<const SegmentedControl> self(this);
    auto changes = controlEvent(ControlEvent::ValueChanged);
    return rx::deferred<int>([self, changes] {
        const int now = self ? self->selectedSegmentIndex() : -1;
        return changes.map([self](const rx::Unit&) { return self ? self->selectedSegmentIndex() : -1; }).startWith(now);
    });
}

QSizeF SegmentedControl::intrinsicContentSize() const {
    double widest = 0;
    for (const QString& t : m_titles) widest = std::max(widest, measureText(t, m_selectedFont, 0).width());
    return {(widest + 24) * std::max<qsizetype>(1, m_titles.size()), 32};
}

int SegmentedControl::segmentAt(QPointF p) const {
    if (m_titles.isEmpty() || !bounds().contains(p)) return -1;
    int i = int(p.x() / (bounds().width() / double(m_titles.size())));
    i = std::clamp(i, 0, int(m_titles.size()) - 1);
    return isRightToLeft() ? int(m_titles.size()) - 1 - i : i;
}

void SegmentedControl::setSelectedSegmentTintColor(const QColor& c) {
    m_tint = c;
    update();
}

void SegmentedControl::setFlatSelection(double radius) {
    m_flatRadius = radius;
    update();
}

void SegmentedControl::endTracking(QPointF p, bool) {
    const int i = segmentAt(p);
    if (i < 0 || i == m_selected) return;
    m_selected = i;
    m_position = -1;
    update();
    sendActions(ControlEvent::ValueChanged);
}

void SegmentedControl::draw(QPainter& painter, const QRectF& rect) {
    const int n = int(m_titles.size());
    if (n == 0) return;
    const double w = rect.width() / n;
    const double at = selectionPosition();
    if (at >= 0) {
        const double slot = isRightToLeft() ? n - 1 - at : at;
        const QRectF pill = QRectF(rect.left() + slot * w, rect.top(), w, rect.height()).adjusted(2, 2, -2, -2);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (m_flatRadius) {
            painter.setBrush(m_tint);
            painter.drawRoundedRect(pill, *m_flatRadius, *m_flatRadius);
        } else {
            // The selected segment stands off its track with a soft shadow and a hairline, as on
            // the phone, so that a white one shows on a white card too.
            const double radius = std::max(0.0, cornerRadius() - 2);
            painter.setBrush(colors::shade(24 / 255.0));
            painter.drawRoundedRect(pill.translated(0, 1).adjusted(-0.5, 0, 0.5, 0.5), radius, radius);
            painter.setPen(QPen(colors::shade(14 / 255.0), 0.5));
            painter.setBrush(m_tint);
            painter.drawRoundedRect(pill, radius, radius);
        }
    }
    for (int i = 0; i < n; ++i) {
        const int slot = isRightToLeft() ? n - 1 - i : i;
        const QRectF cell(rect.left() + slot * w, rect.top(), w, rect.height());
        const bool selected = m_position < 0 ? i == m_selected : std::abs(m_position - i) < 0.5;
        painter.setFont(selected ? m_selectedFont : m_font);
        painter.setPen(drawnTitleColor(i));
        painter.drawText(cell, Qt::AlignCenter, m_titles[i]);
    }
}

} // namespace kit

#include "moc_SegmentedControl.cpp"
