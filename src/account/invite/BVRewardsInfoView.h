#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <QString>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit
struct BVUserModel;

// The earnings card: the avatar of the user feed it is handed, the commission balance and the
// transfer button, whose taps its owner binds (the invite page, the members list, the rebates page).
class BVRewardsInfoView : public kit::View {
    Q_OBJECT
public:
    explicit BVRewardsInfoView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    ~BVRewardsInfoView() override;

    kit::ImageView* headerImageView() const { return m_headerImageView; }
    kit::Button* drawButton() const { return m_drawButton; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    // "$" and the balance read leniently (0 when unreadable), two digits, grouped.
    void setAmount(const QString& amount);
    static QString amountText(const QString& amount);
    void layoutSubviews() override;

private:
    kit::ImageView* m_bgImageView;
    kit::ImageView* m_headerImageView;
    kit::Button* m_drawButton;
    kit::Label* m_valueLabel;
};
