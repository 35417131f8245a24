#pragma once

#include "kit/View.h"

namespace kit {
class StackView;
}

// An event's importance as three stars, the first `rating` filled (none for 0 or less, all three
// for 3 or more). The stars are made once; a new rating only changes their pictures.
class BVHomeCalendarRatingView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeCalendarRatingView(int rating = 0, QWidget* parent = nullptr);
    static constexpr int starCount = 3;

    void setRating(int rating);
    int rating() const { return m_rating; }
    // The stars shown filled, for checks.
    int filledStars() const;
    kit::StackView* stackView() const { return m_stackView; }

private:
    void layoutStars(int rating);
    kit::StackView* m_stackView = nullptr;
    int m_rating = 0;
};
