#pragma once

#include "base/navbar/BVTradeBaseNavBar.h"

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit
class BVTradeDetailNavCodeView;
struct BVTradeDetailsPanelDataShowModel;

// The instrument page's bar: back button, separator, the switch button that opens the in-page
// instrument menu, the instrument's name and the two-row strip of its code and price line.
class BVTradeDetailNavigationBar : public BVTradeBaseNavBar {
    Q_OBJECT
public:
    explicit BVTradeDetailNavigationBar(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVTradeDetailNavigationBar() override;

    kit::Button* leftButton();
    kit::View* lineView();
    kit::Button* switchButton();
    kit::Label* titleLabel();
    BVTradeDetailNavCodeView* pageScrollView();

    // What the page's binding sets.
    void setCodeIndex(int index);
    void setName(const QString& name);
    void setFeature(const QString& feature);
    void setPanel(const BVTradeDetailsPanelDataShowModel& panel);

protected:
    void setupUI() override;

private:
    void leftButtonAction();

    kit::Button* m_leftButton = nullptr;
    kit::ImageView* m_backImageView = nullptr;
    kit::View* m_lineView = nullptr;
    kit::Button* m_switchButton = nullptr;
    kit::Label* m_titleLabel = nullptr;
    BVTradeDetailNavCodeView* m_pageScrollView = nullptr;
    bool m_built = false;
};
