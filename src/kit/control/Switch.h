#pragma once

#include "kit/control/Control.h"

#include <optional>

namespace kit {

// An on/off switch, 51 × 31 points; a tap flips it and reports ValueChanged.
class Switch : public Control {
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);
    ~Switch() override;

    bool isOn() const;
    void setOn(bool on, bool animated = false);
    void setOnTintColor(const QColor& c);
    // The value now and after every change the user makes.
    rx::Observable<bool> value() const;

    QSizeF intrinsicContentSize() const override { return {51, 31}; }
    QVariant valueForKeyPath(const QString& keyPath) const override;
    void setPresentationValue(const QString& keyPath, const QVariant& value) override;
    void clearPresentationValue(const QString& keyPath) override;

protected:
    void endTracking(QPointF p, bool inside) override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    bool m_on = false;
    std::optional<double> m_shown; // 0 off ... 1 on, while animating
    QColor m_onTint{52, 199, 89}, m_offTint{120, 120, 128, 80}, m_thumb{Qt::white};
};

} // namespace kit
