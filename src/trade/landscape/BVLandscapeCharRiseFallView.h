#pragma once

#include "kit/View.h"

#include <QColor>
#include <QList>
#include <array>
#include <functional>

namespace kit {
class Button;
}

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
