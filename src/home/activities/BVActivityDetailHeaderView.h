#pragma once

#include "kit/View.h"

struct BVActivityModel;
class BVActivityDetailTimeView;
namespace kit {
class ImageView;
class Label;
} // namespace kit

// The banner at the top of an activity's page and sheet: the themed picture, the title in large
// white letters, the description on a pill, the time strip along the bottom edge and, in the
// sheet, a round close button that dismisses the screen owning the header.
class BVActivityDetailHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVActivityDetailHeaderView(QWidget* parent = nullptr);

    void configure(const BVActivityModel& model);
    kit::View* closeView() const { return m_closeView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    BVActivityDetailTimeView* timeView() const { return m_timeView; }
    kit::ImageView* backgroundImageView() const { return m_bgImageView; }
    // Rounds the top corners of the banner and its picture: the sheet's top edge is round, and
    // views clip only their own drawing, not their subviews'.
    void setTopCornerRadius(double radius);

    static constexpr double designHeight = 243;

    void layoutSubviews() override;
    void touchesEnded(const kit::Touch& touch) override;

private:
    kit::ImageView* m_bgImageView;
    kit::Label* m_titleLabel;
    kit::View* m_tipView;
    kit::Label* m_tipLabel;
    BVActivityDetailTimeView* m_timeView;
    kit::View* m_closeView;
    kit::ImageView* m_closeImageView;
};
