/*
 * Declares a reusable header whose text and hairline are reached through accessors, since it has
 * no configure method of its own.
 */
#pragma once

#include "kit/collection/CollectionReusableView.h"

namespace kit {
class Label;
} // namespace kit

// A section title of the featured page.
class BVCalendarFeaturedHeaderView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("HeaderView");
    explicit BVCalendarFeaturedHeaderView(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_title; }
    kit::View* lineView() const { return m_line; }

private:
    // Carries the card's colour and corners, while the header around it stays transparent.
    kit::View* m_background;
    kit::Label* m_title;
    kit::View* m_line;
};
