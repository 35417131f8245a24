#pragma once

#include "kit/View.h"
#include "trade/kline/BVChartSettingsViewController.h"

#include <QColor>
#include <QList>
#include <array>
#include <functional>

namespace kit {
class Button;
}

// The price side choice of the landscape menu: the chart settings sheet's choice in the menu's row,
// whose titles shrink to fit the plates.
class BVLandscapeChartSetPriceView : public BVChartSetPriceView {
public:
    explicit BVLandscapeChartSetPriceView(QWidget* parent = nullptr);
};

// The candle style choice of the landscape menu: three 78-point plates with 30-point icons.
class BVLandscapeChartSetTypeView : public BVChartSetTypeView {
public:
    explicit BVLandscapeChartSetTypeView(QWidget* parent = nullptr);
};

// The rise-and-fall choice of the landscape menu: which colour of the chosen palette means rise
// ("TradeTypeKey" 0: the first, 1: the second). Each row previews its scheme's colours.
class BVLandscapeCharRiseFallView : public kit::View {
    Q_OBJECT
public:
    explicit BVLandscapeCharRiseFallView(QWidget* parent = nullptr);
    std::function<void()> completeBlock;
    kit::Button* button(int scheme) const { return m_buttons[size_t(scheme)]; }
    void buttonAction(int tag);
    void refreshButtons();
    // The colours each row's arrows show: (up, down) of scheme 0 and 1; none without a palette.
    std::array<std::pair<QColor, QColor>, 2> previewColors() const;

private:
    QList<QList<QColor>> m_colors;
    std::array<kit::Button*, 2> m_buttons{};
};

// The colour preference of the landscape menu: five two-colour palettes, each row with its swatches
// in rise-then-fall order.
class BVLandscapeCharColorView : public kit::View {
    Q_OBJECT
public:
    explicit BVLandscapeCharColorView(QWidget* parent = nullptr);
    std::function<void()> completeBlock;
    kit::Button* button(int palette) const { return m_buttons[size_t(palette)]; }
    void buttonAction(int palette);
    void refreshSelection();
    // Which row carries the check mark; none for a stored index outside 0 to 4.
    std::optional<int> checkedIndex() const;

private:
    void applyPalettes();
    std::array<kit::Button*, 5> m_buttons{};
};
