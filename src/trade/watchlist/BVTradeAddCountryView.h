#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/View.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {
class Button;
class ScrollView;
} // namespace kit
namespace rx {
class DisposeBag;
}

// The region strip of an add page: one chip per region of the category, at most one selected
// (the first at the start). A tap on another chip selects it and reports its id; a second tap on
// the selected chip clears the choice and reports "". Dragging the strip tells the market page
// ("tradeCountryScrollEnabled") to hold its own paging.
class BVTradeAddCountryView : public kit::View {
    Q_OBJECT
public:
    static constexpr int noSelection = 1000;

    explicit BVTradeAddCountryView(QWidget* parent = nullptr);
    ~BVTradeAddCountryView() override;

    std::function<void(const QString& regionId)> categoryHandler;
    std::optional<BVProductCategoryModel> categoryModel;
    // Reads the regions of `categoryModel` again; the selection stays.
    void reloadCategories();

    const QStringList& titles() const { return m_titles; }
    int selectedIndex() const { return m_selectedIndex; }
    void tapChip(int index);

    void layoutSubviews() override;

private:
    struct DragEvents;
    QStringList m_titles, m_codes;
    int m_selectedIndex = 0;
    kit::ScrollView* m_scrollView;
    kit::View* m_lineView;
    std::vector<kit::Button*> m_chips;
    std::unique_ptr<rx::DisposeBag> m_taps;
    std::unique_ptr<DragEvents> m_drag;
};
