#pragma once

#include "kit/View.h"

namespace kit {

// A spinner of twelve fading spokes that turns on the kit clock while animating.
class ActivityIndicatorView : public View {
    Q_OBJECT
public:
    enum class Style { Medium, Large };
    explicit ActivityIndicatorView(Style style = Style::Medium, QWidget* parent = nullptr);
    ~ActivityIndicatorView() override;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;
    QColor color() const;
    void setColor(const QColor& c);

    QSizeF intrinsicContentSize() const override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    Style m_style;
    QColor m_color{Qt::gray};
};

} // namespace kit
