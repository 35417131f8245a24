#pragma once

#include "kit/control/Button.h"
#include "kit/control/Control.h"

#include <optional>

struct BVWithdrawalUserWallets;
namespace kit {
class ImageView;
class Label;
} // namespace kit

// The tile that adds a withdrawal account: the add picture over "添加出金账户".
class BVWithdrawAddButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVWithdrawAddButton(QWidget* parent = nullptr);

    kit::ImageView* topImageView() const { return m_topImageView; }
    kit::Label* topLabel() const { return m_topLabel; }

private:
    kit::ImageView* m_topImageView = nullptr;
    kit::Label* m_topLabel = nullptr;
};

// The tile that shows the chosen withdrawal account (logo, "kind-name", number, description) and
// offers "切换".
class BVWithdrawChangeButton : public kit::Control {
    Q_OBJECT
public:
    explicit BVWithdrawChangeButton(QWidget* parent = nullptr);

    // No wallet leaves what the tile shows; a logo text that is no address keeps the icon.
    void configure(const std::optional<BVWithdrawalUserWallets>& wallet);

    kit::ImageView* wayIconImageView() const { return m_wayIcon; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* subTitleLabel() const { return m_subTitle; }
    kit::ImageView* triangleImageView() const { return m_triangle; }
    kit::Label* changeLabel() const { return m_change; }
    kit::Label* disLabel() const { return m_dis; }

private:
    kit::ImageView* m_wayIcon = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_subTitle = nullptr;
    kit::ImageView* m_triangle = nullptr;
    kit::Label* m_change = nullptr;
    kit::Label* m_dis = nullptr;
};

// The withdrawal method card: "出金方式" over one tile area where the add tile covers the change
// tile until the user has a stored account.
class BVWDWayView : public kit::View {
    Q_OBJECT
public:
    explicit BVWDWayView(QWidget* parent = nullptr);

    BVWithdrawAddButton* addButton() const { return m_addButton; }
    BVWithdrawChangeButton* changeButton() const { return m_changeButton; }
    kit::Label* titleLabel() const { return m_title; }

private:
    kit::Label* m_title = nullptr;
    BVWithdrawAddButton* m_addButton = nullptr;
    BVWithdrawChangeButton* m_changeButton = nullptr;
};
