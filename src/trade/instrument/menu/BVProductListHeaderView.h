#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/View.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace kit {
class Button;
class ScrollView;
} // namespace kit

// The region tabs over a category page of the instrument menus: one chip per region of the
// category, the first highlighted at start. A tap on another chip narrows the list to it; a tap on
// the highlighted one clears the choice and widens the list to the whole category. The page gives
// the strip its height; the chips sit in its middle.
class BVProductListHeaderView : public kit::View {
    Q_OBJECT
public:
    static constexpr int noSelection = 1000;

    explicit BVProductListHeaderView(QWidget* parent = nullptr);
    ~BVProductListHeaderView() override;

    // Told the chosen region's id, or "" when the choice is cleared.
    std::function<void(const QString& id)> categoryHandler;
    void setCategoryModel(const std::optional<BVProductCategoryModel>& category);
    const QStringList& titles() const { return m_titles; }
    const QStringList& codes() const { return m_codes; }
    int selectedIndex() const { return m_selectedIndex; }
    const std::vector<kit::Button*>& chips() const { return m_chips; }
    void didSelectItem(int index);

    // A chip's width: its title in the medium 11 font and room for the flag.
    static double chipWidth(const QString& title);

protected:
    void layoutSubviews() override;

private:
    void reloadChips();

    std::optional<BVProductCategoryModel> m_category;
    QStringList m_titles;
    QStringList m_codes;
    int m_selectedIndex = 0;
    kit::ScrollView* m_collectionView = nullptr;
    kit::View* m_lineView = nullptr;
    std::vector<kit::Button*> m_chips;
};
