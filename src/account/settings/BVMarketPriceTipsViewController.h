#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// "价格显示": the sheet that explains the price display choice of the market settings, in the
// language current when it is made; its one button closes it.
class BVMarketPriceTipsViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    BVMarketPriceTipsViewController();
    ~BVMarketPriceTipsViewController() override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    kit::Label* listLabel() const { return m_listLabel; }
    kit::Label* bottomLabel() const { return m_bottomLabel; }
    kit::Button* dismissButton() const { return m_dismissButton; }

    // The three texts wrapped within the screen width less 44, plus the fixed 177.
    double sheetHeight() const;

    BVPanModalFormHeight longForm() const override;
    double topCornerRadius() const override { return 20; }
    bool showsIndicator() const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    void applyMetrics();

    QString m_subTitle;
    QString m_listText;
    QString m_bottomText;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_subTitleLabel = nullptr;
    kit::Label* m_listLabel = nullptr;
    kit::Label* m_bottomLabel = nullptr;
    kit::Button* m_dismissButton = nullptr;
};
