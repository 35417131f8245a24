#pragma once

#include "home/calendar/featured/BVCalendarFeaturedModel.h"
#include "kit/collection/CollectionViewCell.h"

#include <optional>

class LineChartView;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// A hot release: flag, title, time, bell, the previous, forecast and published figures and the
// trend of its recent values (no line under three values).
class BVCalendarFeaturedCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("FeaturedCell");
    explicit BVCalendarFeaturedCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    void configure(const BVCalendarFeaturedHotModel& model, qint64 nowSeconds);

    std::optional<BVCalendarFeaturedHotModel> infoModel;
    kit::Button* msgButton() const { return m_bell; }
    kit::Label* titleLabel() const { return m_title; }
    LineChartView* trendView() const { return m_trend; }
    kit::View* lineView() const { return m_line; }
    // The previous, forecast and published figures.
    kit::Label* figureLabel(int index) const { return m_figures[index]; }

private:
    kit::ImageView* m_flag;
    kit::Label* m_title;
    kit::Label* m_time;
    kit::Button* m_bell;
    kit::Label* m_figures[3];
    LineChartView* m_trend;
    kit::View* m_line;
};
