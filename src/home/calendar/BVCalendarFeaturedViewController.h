#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "home/calendar/BVCalendarFeaturedViewModel.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <functional>
#include <optional>

class BVHomeCalendarRatingView;
class LineChartView;
namespace kit {
class ScrollView;
class Button;
class ImageView;
class Label;
class StackView;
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

private:
    kit::ImageView* m_flag;
    kit::Label* m_title;
    kit::Label* m_time;
    kit::Button* m_bell;
    kit::Label* m_figures[3];
    LineChartView* m_trend;
    kit::View* m_line;
};

// A section title of the featured page.
class BVCalendarFeaturedHeaderView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("HeaderView");
    explicit BVCalendarFeaturedHeaderView(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_title; }
    kit::View* lineView() const { return m_line; }

private:
    kit::View* m_background;
    kit::Label* m_title;
    kit::View* m_line;
};

// One release tile of an economy row: title, date ("dd/MM") and the published value or "--".
class BVCalendarEconomyItemCell : public kit::View {
    Q_OBJECT
public:
    explicit BVCalendarEconomyItemCell(QWidget* parent = nullptr);
    void configure(const BVCalendarFeaturedMainItemModel& model);
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* timeLabel() const { return m_time; }
    kit::Label* actualLabel() const { return m_actual; }

private:
    kit::Label* m_title;
    kit::Label* m_time;
    kit::Label* m_actual;
};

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

// Shows featured sections and economy lists in a collection view: headers, hot cards, economy rows.
class BVCalendarFeaturedPresenter : public kit::CollectionViewDataSource, public kit::CollectionViewDelegateFlowLayout {
public:
    explicit BVCalendarFeaturedPresenter(kit::CollectionView* list);
    void setSections(const QList<BVCalendarFeaturedSectionModel>& sections);
    const QList<BVCalendarFeaturedSectionModel>& sections() const { return m_sections; }

    std::function<void(const QString& id)> onOpen;
    std::function<void(const BVCalendarEconomyModel&)> onMore;
    std::function<void(kit::ScrollView*)> onScroll;
    // When set, a long press on a hot card previews the screen it makes for the card's id, and
    // committing the preview opens the card as a tap does.
    std::function<kit::ViewController*(const QString& id)> makePreview;
    // Each card round on its own, 12 apart and without a separator (an economy's list), rather than
    // a section's cards drawn as one.
    bool separateCards = false;

    int numberOfSections(kit::CollectionView*) override { return int(m_sections.size()); }
    int numberOfItems(kit::CollectionView*, int section) override;
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override;
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView* view, const QString& kind, kit::IndexPath path) override;
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int section) override;
    void didSelectItem(kit::CollectionView* view, kit::IndexPath path) override;
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::CollectionView*, kit::IndexPath path) override;
    void scrollViewDidScroll(kit::ScrollView* view) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;

private:
    // The hot card at `path`, if that is one.
    const BVCalendarFeaturedHotModel* hotAt(kit::IndexPath path) const;
    kit::CollectionView* m_list;
    QList<BVCalendarFeaturedSectionModel> m_sections;
};

// The featured page of the calendar tab: hot releases with their bells, then the six economies.
class BVCalendarFeaturedViewController : public BVBaseCollectionController<BVCalendarFeaturedViewModel> {
    Q_OBJECT
public:
    explicit BVCalendarFeaturedViewController(QObject* parent = nullptr);
    ~BVCalendarFeaturedViewController() override;
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    BVCalendarFeaturedPresenter* presenter() const { return m_presenter.get(); }

protected:
    void setupUI() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<BVCalendarFeaturedPresenter> m_presenter;
};
