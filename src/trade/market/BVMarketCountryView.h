#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {
class Button;
class ImageView;
class ScrollView;
} // namespace kit
namespace rx {
class DisposeBag;
}
class BVIndustryClassificationViewController;

// The region bar of a market category: one chip per region with its flag (a second tap clears the
// choice) and a filter button that picks an industry of the selected region. Both choices are
// stored per category ("Market" + category id: the region's position, 1000 for none;
// "MarketCategory" + category id + "-" + region id: the industry row, 0 for all). Dragging the
// chips tells the market page ("tradeCountryScrollEnabled") to hold its own paging.
class BVMarketCountryView : public kit::View {
    Q_OBJECT
public:
    static constexpr int noRegion = 1000;

    explicit BVMarketCountryView(QWidget* parent = nullptr);
    ~BVMarketCountryView() override;

    void setCategory(const BVProductCategoryModel& category);
    int selectedIndex() const { return m_selectedIndex; }
    // Told the region's position (or noRegion) and its stored industry id after a region tap.
    std::function<void(int index, const QString& industryId)> handler;
    // Told the industry id ("" for all) after an industry pick.
    std::function<void(const QString& industryId)> categoryHandler;

    // The stored region position of a category, and the stored industry id of a region; none or
    // "" when nothing is stored or the stored choice lies beyond the server's lists.
    static std::optional<int> storedRegion(const BVProductCategoryModel& category);
    static QString storedIndustryId(const BVProductCategoryModel& category, int regionIndex);

    const std::vector<kit::Button*>& chips() const { return m_chips; }
    kit::Button* screenButton() const { return m_screenButton; }
    kit::ImageView* buttonImageView() const { return m_buttonImageView; }
    kit::View* vLineView() const { return m_vLineView; }
    kit::View* lineView() const { return m_lineView; }
    void tapChip(int index);
    // The filter button's tap: the industry picker of the selected region, presented from the
    // screen that owns the bar; returned for its caller's tests.
    BVIndustryClassificationViewController* screenButtonAction();

    void layoutSubviews() override;

private:
    struct DragEvents;
    void reloadChips();
    void updateFilterButton();
    void tintFilterIcon(bool industryChosen);
    BVProductCategoryModel m_category;
    int m_selectedIndex = noRegion;
    bool m_industryChosen = false;
    kit::ScrollView* m_scrollView;
    kit::Button* m_screenButton;
    kit::ImageView* m_buttonImageView;
    kit::View* m_vLineView;
    kit::View* m_lineView;
    std::vector<kit::Button*> m_chips;
    std::unique_ptr<rx::DisposeBag> m_taps;
    std::unique_ptr<DragEvents> m_drag;
};

// A region chip's look: the accent colour with a tinted fill when selected, else a faint outline.
void styleRegionChip(kit::Button* chip, bool on);
// A region chip's flag, the image of `code` (none for a code without one), 11 by 11 at 6 from the
// chip's leading edge with the title after it.
void setRegionChipFlag(kit::Button* chip, const QString& code);
// Places the flag in a chip that has its frame.
void placeRegionChipFlag(kit::Button* chip);
// A region chip's width: its title in medium scaled 11 and scaled 27 more.
double regionChipWidth(const QString& title);
// Places the chips in a row, scaled 16 from the leading edge and scaled 8 apart, scaled 20 high
// and centred, and sizes the strip's content (at least `visibleWidth` wide).
void layoutRegionChips(kit::ScrollView* strip, const std::vector<kit::Button*>& chips, double visibleWidth);
