#pragma once

#include "kit/Font.h"
#include "kit/View.h"

#include <functional>
#include <initializer_list>

namespace kit {
class Button;
class Label;
} // namespace kit

// A window-wide question on a card: "温馨提示", the lines of the question under it, then "确定" over
// "取消", 22 in from the card's sides and 45 high each. Either button hides the alert first; only
// "确定" then runs `sureBlock`, once. The subclass makes the lines and hands them to `layOut`.
class BVStackedConfirmView : public kit::View {
    Q_OBJECT
public:
    std::function<void()> sureBlock;

    kit::View* bgCoverView() const { return m_bgCoverView; }
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    void sureButtonAction();
    void cancelButtonAction();

protected:
    // One line of the question: its inset from the card's sides and its gap to what is above.
    struct Line {
        kit::Label* label;
        double inset;
        double gap;
    };
    // The buttons' titles at `buttonFontSize` (unscaled).
    explicit BVStackedConfirmView(double buttonFontSize, QWidget* parent = nullptr);
    // A centred, wrapping line at `fontSize` (unscaled) of `weight`.
    static kit::Label* makeLine(const QString& text, double fontSize, kit::FontWeight weight = kit::FontWeight::Regular);
    // Adds the lines under the heading and the buttons under the last line.
    void layOut(std::initializer_list<Line> lines);

private:
    kit::View* m_bgCoverView;
    kit::Label* m_heading;
    kit::Button* m_sureButton;
    kit::Button* m_cancelButton;
};
