#pragma once

#include "kit/control/Control.h"

#include <QFont>
#include <QStringList>
#include <optional>

namespace kit {

// Segments of equal width with titles; a tap selects one and reports ValueChanged.
class SegmentedControl : public Control {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& titles = {}, QWidget* parent = nullptr);
    ~SegmentedControl() override;

    void setTitles(const QStringList& titles);
    int selectedSegmentIndex() const; // -1: none
    void setSelectedSegmentIndex(int index); // from code: no event; out of range selects none
    void setFont(const QFont& font, bool selected = false);
    QFont font(bool selected = false) const { return selected ? m_selectedFont : m_font; }
    void setTitleColor(const QColor& c, bool selected = false);
    QColor titleColor(bool selected = false) const { return selected ? m_selectedColor : m_color; }
    // The fill behind the selected segment (white unless set).
    void setSelectedSegmentTintColor(const QColor& c);
    QColor selectedSegmentTintColor() const { return m_tint; }
    // The fill behind the selected title drawn flat, with corners of `radius` and neither the
    // shadow nor the hairline that make a segment stand off its track: a title bar's pill.
    void setFlatSelection(double radius);
    rx::Observable<int> selectedIndex() const;
    // Where the selection stands while pages are swiped under the control, in segments from the
    // first (0.5: half way from the first to the second): the fill slides there and the titles
    // blend from their colour to the selected one by how near it is. A selection (by code or a
    // tap) puts it back on the selected segment.
    void setSelectionPosition(double position);
    double selectionPosition() const;
    // The colour segment `index`'s title is drawn in now.
    QColor drawnTitleColor(int index) const;

    QSizeF intrinsicContentSize() const override;

protected:
    void endTracking(QPointF p, bool inside) override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    int segmentAt(QPointF p) const;
    QStringList m_titles;
    int m_selected = -1;
    double m_position = -1;  // -1: on the selected segment
    QFont m_font, m_selectedFont;
    QColor m_color{Qt::black}, m_selectedColor{Qt::black}, m_tint{Qt::white};
    std::optional<double> m_flatRadius;  // set: a flat pill of that radius
    QPointF m_pressed;
};

} // namespace kit
