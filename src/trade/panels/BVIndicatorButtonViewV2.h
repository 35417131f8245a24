#pragma once

#include "kit/View.h"

#include <QList>

namespace kit {
class Button;
} // namespace kit

class BVIndicatorButtonViewDelegate {
public:
    virtual ~BVIndicatorButtonViewDelegate() = default;
    virtual void periodDidChange() = 0;
};

// The five candle periods of the summary (1, 5, 15 and 30 minutes, 1 hour). The choice is stored
// ("DetailIndicatorPeriod", "DetailIndicatorIndex") before the delegate hears of it, and comes back
// at the next launch.
class BVIndicatorButtonViewV2 : public kit::View {
    Q_OBJECT
public:
    explicit BVIndicatorButtonViewV2(QWidget* parent = nullptr);
    BVIndicatorButtonViewDelegate* delegate = nullptr;
    // Selects the button with `tag` (1 … 5), stores its period and tells the delegate.
    void select(int tag);
    kit::Button* button(int tag) const;

private:
    void highlight(int tag, bool animated);
    QList<kit::Button*> m_buttons;
    kit::View* m_highlight;
    int m_selectedTag = 1;
};
