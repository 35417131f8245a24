#pragma once

#include "kit/View.h"

#include <QColor>
#include <QString>
#include <optional>

namespace kit {
class Label;
}

// A voucher or task condition: a white label on a coloured tag with rounded corners and a small
// arrow at its trailing end. Nothing is drawn until `color` is set; the colours ignore the theme.
class BVActivityIndicateView : public kit::View {
    Q_OBJECT
public:
    explicit BVActivityIndicateView(QWidget* parent = nullptr);

    std::optional<QColor> color;
    std::optional<QString> title; // kept for the owner, not shown
    kit::Label* termLabel() const { return m_termLabel; }

protected:
    void draw(QPainter& painter, const QRectF& rect) override;
    void layoutSubviews() override;

private:
    kit::Label* m_termLabel = nullptr;
};

// The condition tag with a count: the white term 6 from the leading edge and, 2 after it, an
// orange count, on the same tag.
class BVActivityGoodsIndicateView : public BVActivityIndicateView {
    Q_OBJECT
public:
    explicit BVActivityGoodsIndicateView(QWidget* parent = nullptr);
    kit::Label* countLabel() const { return m_countLabel; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_countLabel = nullptr;
};

// A value badge: white text on an orange-to-red gradient with corners of 5.
class BVActivityValueView : public kit::View {
    Q_OBJECT
public:
    explicit BVActivityValueView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }

protected:
    void draw(QPainter& painter, const QRectF& rect) override;
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel = nullptr;
    double m_sideInset = 0; // the scaled inset the title's constraints hold
};
