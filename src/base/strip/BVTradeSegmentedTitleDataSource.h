#pragma once

#include "base/strip/BVSegmentedTitleItem.h"
#include "base/palette/BasePalette.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Per-index overrides of a title strip's style.
class BVSegmentedTitleStyleProvider {
public:
    virtual ~BVSegmentedTitleStyleProvider() = default;
    virtual std::optional<int> numberOfLines(int) const { return std::nullopt; }
    virtual std::optional<QColor> normalColor(int) const { return std::nullopt; }
    virtual std::optional<QColor> selectedColor(int) const { return std::nullopt; }
    virtual std::optional<QFont> normalFont(int) const { return std::nullopt; }
    virtual std::optional<QFont> selectedFont(int) const { return std::nullopt; }
};

// The data source of a plain title strip: fills each item's title, width, colours, fonts, zoom
// and stroke, keeps them current through selection changes and swipes.
class BVTradeSegmentedTitleDataSource {
public:
    BVTradeSegmentedTitleDataSource();
    virtual ~BVTradeSegmentedTitleDataSource() = default;

    // Of the strip as a whole.
    static constexpr double automaticWidth = -1;
    double itemWidth = automaticWidth;
    double itemWidthIncrement = 0;
    double itemSpacing = 20;
    bool isItemTransitionEnabled = true;
    bool isSelectedAnimable = false;

    QStringList titles;
    const BVSegmentedTitleStyleProvider* configuration = nullptr; // not owned
    std::function<double(const QString&)> widthForTitleClosure;
    int titleNumberOfLines = 1;
    QColor titleNormalColor = GlobalPicker::stripDefaultTitle();
    QColor titleSelectedColor = GlobalPicker::stripDefaultMark();
    QFont titleNormalFont;
    std::optional<QFont> titleSelectedFont;
    bool isTitleColorGradientEnabled = false;
    bool isTitleZoomEnabled = false;
    double titleSelectedZoomScale = 1.2;
    bool isTitleStrokeWidthEnabled = false;
    double titleSelectedStrokeWidth = -2;
    bool isTitleMaskEnabled = false;

    int itemCount() const { return int(titles.size()); }
    // Items for every title, refreshed for the selected index.
    std::vector<BVSegmentedTitleItem> makeItems(int selectedIndex) const;
    virtual void refreshItem(BVSegmentedTitleItem& item, int index, int selectedIndex) const;
    virtual double widthForItem(const BVSegmentedTitleItem& item) const;
    double contentWidth(const BVSegmentedTitleItem& item) const;
    void selectionChange(BVSegmentedTitleItem& current, BVSegmentedTitleItem& next) const;
    void transition(BVSegmentedTitleItem& left, BVSegmentedTitleItem& right, double p) const;

protected:
    double measure(const QString& text, int index) const;
    QFont normalFontAt(int index) const;
};
