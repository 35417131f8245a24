#pragma once

#include "kit/collection/CollectionViewCell.h"

#include <functional>
#include <optional>
#include <vector>

struct BVProductModel;
struct BVMarketPriceText;
class BVSkeletonBlockView;
namespace kit {
class ConstraintMaker;
class GradientView;
class ImageView;
class Label;
class View;
} // namespace kit

// What the four market cells share: the two configure entries (the watchlist's and the market
// lists', which also shows the watchlist mark), the price flash of the single-price styles, the
// number badge of open positions and the lever tag. Configure only sets texts, colours and
// visibility, so it is cheap enough for every quote of a visible row.
class BVMarketCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVMarketCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVMarketCell() override;

    // The watchlist's entry.
    virtual void configure(const BVProductModel& model) = 0;
    // The market lists' entry: the same and the watchlist mark.
    virtual void configureMarket(const BVProductModel& marketModel) { configure(marketModel); }
    void prepareForReuse() override;

    // Configures made by every market cell since the start, for tests and the benchmark.
    static long long configureCount();
    // True while a price flash plays.
    bool isFlashing() const { return m_isFlashing; }
    // The badge of open positions and its number.
    kit::View* numberBadge() const { return m_numberBgView; }
    kit::Label* numberLabel() const { return m_numberLabel; }

    // The skeleton cover: the page background over the whole cell and rounded blocks where the
    // name and prices will stand. It stands from creation until the first configure; while the
    // list's skeleton placeholder shows the cell, its blocks shimmer.
    bool showsSkeleton() const;
    void startSkeletonShimmer();
    const std::vector<BVSkeletonBlockView*>& skeletonBlocks() const { return m_skeletonBlocks; }

protected:
    // Every configure starts here: it is counted, and the skeleton cover goes for good.
    void beginConfigure();
    // Adds the cover over everything added so far, then each block placed by its constraints.
    void addSkeletonCover();
    void addSkeletonBlock(double cornerRadius, const std::function<void(kit::ConstraintMaker&)>& place);
    // The flash views behind the content; made by styles that flash.
    void addFlashViews();
    // Forgets the last price when the record comes fresh from the server, colours the price
    // label by the change (first price) or by its move, and flashes on a move.
    void applyPriceFlash(const BVProductModel& model, const BVMarketPriceText& text, kit::Label* priceLabel);
    // The badge of open positions, `gap` after `after` and centred on `title`: hidden for "0".
    void placeNumberBadge(kit::View* after, kit::View* title, double gap);
    static kit::View* makeNumberBadge(kit::Label** label);
    void setBadge(const QString& inventory);
    // The watchlist mark before the instrument text, which moves aside for it; changed only when
    // the mark changes.
    void showFavoriteMark(bool favorite, kit::View* mark, kit::View* code, kit::View* title);
    // The lever tag ("100X").
    static kit::View* makeLeverTag(kit::Label** label);
    // A price box's fill: the closed fill of the theme in force (it follows a theme switch) for a
    // closed market, else `open`.
    static void setPriceBoxFill(kit::View* box, bool closed, const QColor& open);
    // Parts of the row styles, added to `content`; their owners place them. The instrument name,
    // the hidden watchlist mark and the instrument code.
    static kit::Label* addTitleLabel(kit::View* content);
    static kit::ImageView* addFavoriteMarkView(kit::View* content);
    static kit::Label* addCodeLabel(kit::View* content);
    // The lever tag, placed just after the code.
    static kit::View* addLeverTagAfter(kit::View* content, kit::View* code, kit::Label** label);

    kit::View* m_numberBgView = nullptr;
    kit::Label* m_numberLabel = nullptr;

private:
    void flashPrice(kit::View* view, double duration);
    kit::View* m_coverView = nullptr;
    std::vector<BVSkeletonBlockView*> m_skeletonBlocks;
    std::optional<bool> m_lastHasFavorite;
    std::optional<double> m_lastPrice;
    bool m_isFlashing = false;
    kit::GradientView* m_upView = nullptr;
    kit::GradientView* m_downView = nullptr;
};

// The colours the cells share.
namespace BVMarketCellColors {
QColor rise();
QColor fall();
QColor neutral();  // an unchanged price
QColor closed();   // a closed market
QColor trend(int sign);
} // namespace BVMarketCellColors

// The text alignment of the trailing side: right, or left in a right-to-left language.
int trailingTextAlignment();
