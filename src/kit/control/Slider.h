#pragma once

#include "kit/control/Control.h"

#include <QColor>
#include <QList>
#include <optional>

namespace kit {

// Tick marks and limits of a slider's track: `numberOfTicks` marks spread evenly over the whole
// track, the fill drawn from `neutralValue` to the thumb, values kept inside the enabled range
// and, when `allowsTickValuesOnly`, moved to the nearest mark.
struct SliderTrackConfiguration {
    int numberOfTicks = 0;
    double neutralValue = 0;
    double enabledLowerBound = 0;
    double enabledUpperBound = 1;
    bool allowsTickValuesOnly = false;
};

// A value between a minimum and a maximum, dragged along a track; ValueChanged while dragging.
class Slider : public Control {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);
    ~Slider() override;

    double value() const;
    void setValue(double v);
    rx::Observable<double> values() const;

    // The fill's colour; without one the tint colour fills.
    void setMinimumTrackTintColor(const QColor& color);
    void setTintColor(const QColor& color);
    QColor fillColor() const;
    // The look of the track: Unspecified follows the theme (a dark theme's slider has a brighter
    // empty track); Light and Dark keep that look in either theme.
    enum class InterfaceStyle { Unspecified, Light, Dark };
    void setOverrideUserInterfaceStyle(InterfaceStyle style);
    InterfaceStyle overrideUserInterfaceStyle() const { return m_style; }
    // The colour of the track beyond the fill, by the style in force.
    QColor maximumTrackColor() const;
    // This kit's sliders always offer track configurations.
    static constexpr bool supportsTrackConfiguration() { return true; }
    void setTrackConfiguration(const std::optional<SliderTrackConfiguration>& configuration);
    const std::optional<SliderTrackConfiguration>& trackConfiguration() const { return m_track; }
    // Where the tick marks are drawn, in the slider's coordinates (none without a configuration).
    QList<QPointF> tickCentres() const;
    // Where the thumb's centre is drawn for the current value.
    QPointF thumbCentre() const;

    QSizeF intrinsicContentSize() const override { return {-1, 31}; }

protected:
    bool beginTracking(QPointF p) override;
    bool continueTracking(QPointF p) override;
    bool yieldsDragToScrolling() const override { return false; }
    void endTracking(QPointF p, bool inside) override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    void moveTo(QPointF p);
    double allowedValue(double v) const;
    double xOf(const QRectF& rect, double value) const;
    double m_value = 0; // from 0 to 1
    std::optional<SliderTrackConfiguration> m_track;
    std::optional<QColor> m_minTrack;
    InterfaceStyle m_style = InterfaceStyle::Unspecified;
    QColor m_tint{0, 122, 255}, m_thumb{Qt::white};
};

} // namespace kit
