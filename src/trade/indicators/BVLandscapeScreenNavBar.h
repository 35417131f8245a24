#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class SegmentedControl;
} // namespace kit

// The bar of the landscape indicator panel: back, the three pages ("参数设置", "指标说明",
// "指标展示"), and the page's buttons: save and restore on the parameters page, the display restore
// on the display page, none on the introduction page.
class BVLandscapeScreenNavBar : public kit::View {
    Q_OBJECT
public:
    explicit BVLandscapeScreenNavBar(QWidget* parent = nullptr);

    std::function<void(int page)> selectPage;
    std::function<void()> saveButtonTapped, leftButtonTapped, recoverButtonTapped, showRecoverButtonTapped;

    void segmentControlAction(int index);
    kit::SegmentedControl* segmentView() const { return m_segmentView; }
    kit::Button* leftButton() const { return m_leftButton; }
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* recoverButton() const { return m_recoverButton; }
    kit::Button* showRecoverButton() const { return m_showRecoverButton; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_lineView;
    kit::SegmentedControl* m_segmentView;
    kit::Button* m_leftButton;
    kit::Button* m_recoverButton;
    kit::Button* m_saveButton;
    kit::Button* m_showRecoverButton;
};
