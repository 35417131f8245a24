#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <QString>

namespace kit {
class ImageView;
class TextField;
} // namespace kit

// The search field of an instrument panel: on the panel's background, a rounded plate with a
// magnifier and the text field ("输入品种名称/代码搜索"). `searchText` takes what the user typed
// once typing has rested for 300 ms (equal texts dropped before and after the wait); a text set
// from code is no edit and leaves it as it is.
class BVDetailBreedSearchView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailBreedSearchView(QWidget* parent = nullptr);
    ~BVDetailBreedSearchView() override;

    rx::BehaviorRelay<QString> searchText{QString()};
    kit::View* bgView() const { return m_bgView; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::TextField* textField() const { return m_textField; }

    void layoutSubviews() override;

private:
    kit::View* m_bgView;
    kit::ImageView* m_iconImageView;
    kit::TextField* m_textField;
};
