#pragma once

#include "kit/View.h"
#include "rx/PublishRelay.h"
#include "rx/Unit.h"

namespace kit {
class Button;
}

// The bottom bar of the watchlist edit screen: "全选" and "删除". A select-all tap flips the button
// and emits its new state; a delete tap emits only while the delete button is active (alpha 1).
class BVTradeEditBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeEditBottomView(QWidget* parent = nullptr);
    ~BVTradeEditBottomView() override;

    rx::PublishRelay<bool> allSelectedRelay;
    rx::PublishRelay<rx::Unit> deleteRelay;
    kit::Button* allButton() const { return m_allButton; }
    kit::Button* deleteButton() const { return m_deleteButton; }

    void allButtonClick();
    void deleteButtonClick();
    // From the screen; nothing is emitted.
    void setAllSelected(bool selected);
    void setDeleteActive(bool active);

    void layoutSubviews() override;

private:
    kit::Button* m_allButton;
    kit::Button* m_deleteButton;
};
