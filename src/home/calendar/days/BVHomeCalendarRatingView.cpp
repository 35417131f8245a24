/*
 * Draws an event's importance as a row of stars that is built once and then only repainted. The
 * constructor makes the row through layoutStars, and setRating walks the same stars in order and
 * gives each a new picture. The rating is stored as given, without clamping, so a rating of 5 is
 * kept as 5 while three stars show filled.
 */
#include "home/calendar/days/BVHomeCalendarRatingView.h"

#include "base/display/ScreenMetrics.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/stack/StackView.h"

namespace {

// Design length, scaled to the screen width where used: between the stars.
constexpr double kRatingStarGap = 2;

// Both building and repainting take their pictures from here. filledStars compares against the
// filled name, so that name has to change in both places together.
kit::Image ratingStarImage(bool filled) { return kit::Image::named(filled ? QStringLiteral("home_start_fill") : QStringLiteral("home_start")); }

} // namespace

BVHomeCalendarRatingView::BVHomeCalendarRatingView(int rating, QWidget* parent) : kit::View(parent) { layoutStars(rating); }

// Makes a new stack at each call and does not remove an earlier one, so it belongs in the
// constructor only; later changes go through setRating.
void BVHomeCalendarRatingView::layoutStars(int rating) {
    m_rating = rating;
    m_stackView = new kit::StackView;
    m_stackView->setAxis(kit::Axis::Horizontal);
    m_stackView->setDistribution(kit::StackDistribution::FillEqually);
    m_stackView->setSpacing(scaledToWidth(kRatingStarGap));
    for (int i = 0; i < starCount; ++i) {
        auto* star = new kit::ImageView;
        star->setContentMode(kit::ContentMode::ScaleAspectFit);
        star->setImage(ratingStarImage(i < rating));
        m_stackView->addArrangedSubview(star);
    }
    addSubview(m_stackView);
    // The stars share the view's width equally: at scale 1 a view 46 wide less two gaps of 2 gives
    // each star 14.
    m_stackView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVHomeCalendarRatingView::setRating(int rating) {
    m_rating = rating;
    int i = 0;
    for (kit::View* view : m_stackView->arrangedSubviews()) {
        if (auto* star = qobject_cast<kit::ImageView*>(view)) star->setImage(ratingStarImage(i < rating));
        // Counts positions in the stack, so a rating of 2 fills positions 0 and 1 and empties
        // position 2.
        ++i;
    }
}

// Reads the pictures on screen rather than m_rating, so it can differ from rating() when that lies
// outside 0 to 3.
int BVHomeCalendarRatingView::filledStars() const {
    int filled = 0;
    for (kit::View* view : m_stackView->arrangedSubviews())
        if (auto* star = qobject_cast<kit::ImageView*>(view); star && star->image().name() == QLatin1String("home_start_fill")) ++filled;
    return filled;
}

#include "moc_BVHomeCalendarRatingView.cpp"
