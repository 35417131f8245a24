#pragma once

#include "kit/View.h"

#include <optional>

namespace kit {
class ImageView;
class Label;
}

// A small dark speech bubble: one centred white line over a triangle that points down at the
// control it explains. Its owner places, fills, shows and hides it.
class BVTradeTipView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeTipView(QWidget* parent = nullptr);

    std::optional<QString> content() const { return m_content; }
    void setContent(const std::optional<QString>& text);
    // Points the triangle at the middle instead of near the leading edge.
    void layoutTriangle();
    // The text and its insets over the pointer: the size a bubble placed by frame takes.
    QSizeF sizeThatFits(QSizeF size) const override;

    kit::Label* titleLabel() const { return m_title; }

private:
    kit::View* m_box = nullptr;
    kit::Label* m_title = nullptr;
    kit::ImageView* m_triangle = nullptr;
    std::optional<QString> m_content;
};
