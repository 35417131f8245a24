#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

namespace kit {
class ImageView;
class TextField;
} // namespace kit

// The instrument menu's search box; `searchText` holds the entered text, settled for 300 ms.
class BVTradeMenuHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeMenuHeaderView(QWidget* parent = nullptr);
    ~BVTradeMenuHeaderView() override;

    rx::BehaviorRelay<QString> searchText{QString()};
    kit::TextField* textField() const { return m_textField; }

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_iconImageView = nullptr;
    kit::TextField* m_textField = nullptr;
};
