#pragma once

#include "home/calendar/featured/BVCalendarFeaturedModel.h"
#include "kit/collection/CollectionViewCell.h"

#include <QList>
#include <functional>

class BVCalendarEconomyItemCell;
namespace kit {
class Button;
class ImageView;
class Label;
class ScrollView;
} // namespace kit

// An economy: flag, name, the more button and its releases as tiles in a grid of two columns that
// scrolls inside the cell; a tap on a tile opens its detail.
class BVCalendarEconomyCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("EconomyCell");
    explicit BVCalendarEconomyCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    void configure(const BVCalendarEconomyModel& model);
    std::function<void(const BVCalendarEconomyModel&)> onMore;
    std::function<void(const BVCalendarFeaturedMainItemModel&)> onTile;
    kit::Button* moreButton() const { return m_more; }
    QList<BVCalendarEconomyItemCell*> tiles() const { return m_tiles; }
    kit::ScrollView* stripView() const { return m_strip; }
    kit::View* lineView() const { return m_line; }
    void layoutSubviews() override;

private:
    BVCalendarEconomyModel m_model;
    kit::ImageView* m_flag;
    kit::Label* m_name;
    kit::Button* m_more;
    kit::ScrollView* m_strip; // every release, two a row, scrolled up and down
    QList<BVCalendarEconomyItemCell*> m_tiles;
    kit::View* m_line;
};
