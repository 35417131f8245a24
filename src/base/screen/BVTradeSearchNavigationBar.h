#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

namespace kit {
class Button;
class ImageView;
class TextField;
} // namespace kit

// The search box of the add screens: a magnifier and a text field with its placeholder, right
// aligned in a right-to-left language.
class BVTradeSearchTextFiledView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeSearchTextFiledView(QWidget* parent = nullptr);
    ~BVTradeSearchTextFiledView() override;
    kit::TextField* textField() const { return m_textField; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_iconImageView;
    kit::TextField* m_textField;
};

// The top bar of the add screens: a back button and the search box. `searchText` holds the typed
// text once typing has rested for 300 ms (equal values dropped before and after the wait); a
// recent search picked from the history ("historySearchClick") fills the box and reaches
// `searchText` at once (a typed text still resting does not replace it).
class BVTradeSearchNavigationBar : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeSearchNavigationBar(QWidget* parent = nullptr);
    ~BVTradeSearchNavigationBar() override;

    rx::BehaviorRelay<QString> searchText{QString()};
    kit::Button* leftButton() const { return m_leftButton; }
    BVTradeSearchTextFiledView* searchView() const { return m_searchView; }
    // Pops the screen that owns the bar.
    void leftButtonAction();

    void layoutSubviews() override;

private:
    kit::Button* m_leftButton;
    BVTradeSearchTextFiledView* m_searchView;
};
