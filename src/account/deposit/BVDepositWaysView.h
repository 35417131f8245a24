#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "kit/View.h"

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The deposit page's method card: the heading "入金方式" over a card with the chosen method's
// logo, name (and bank), description, "切换" and a triangle. The triangle turns half a turn on
// every tap and each time a method or bank sheet is about to close ("DepositWaysTriangle").
class BVDepositWaysView : public kit::View {
    Q_OBJECT
public:
    explicit BVDepositWaysView(QWidget* parent = nullptr);
    ~BVDepositWaysView() override;

    // Fills the card: the placeholder logo for an address that is none, the name with "-" and the
    // chosen bank's name for a method with banks.
    void showWay(const BVDepositWayModel& way);
    // Turns the triangle half a turn from where it is.
    void changeTriangle();

    kit::Button* changeButton() const { return m_changeButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* nameLabel() const { return m_nameLabel; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    kit::ImageView* wayIconImageView() const { return m_wayIcon; }
    kit::ImageView* triangleImageView() const { return m_triangle; }
    // Half turns so far, the one state the triangle's direction follows.
    int triangleTurns() const { return m_turns; }
    // Takes the fonts and lengths anew when the screen's width has changed.
    void layoutSubviews() override;

private:
    void applyScaledLengths(bool first);
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_changeButton = nullptr;
    kit::ImageView* m_triangle = nullptr;
    kit::Label* m_changeLabel = nullptr;
    kit::ImageView* m_wayIcon = nullptr;
    kit::Label* m_nameLabel = nullptr;
    kit::Label* m_subTitleLabel = nullptr;
    int m_turns = 0;
    double m_scaledWidth = 0;
    quint64 m_observer = 0;
};
