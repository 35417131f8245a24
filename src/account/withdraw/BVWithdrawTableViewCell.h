#pragma once

#include "account/withdraw/BVWithdrawalModels.h"
#include "kit/list/TableViewCell.h"
#include "rx/DisposeBag.h"

#include <functional>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// A stored account on the withdrawal methods list: logo, name and number on a rounded band,
// outlined in blue while it is the highlighted account, and the pencil that edits it. The last row
// of a method closes its card with rounded bottom corners.
class BVWithdrawTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("Cell");
    explicit BVWithdrawTableViewCell(QWidget* parent = nullptr);
    ~BVWithdrawTableViewCell() override;

    void configure(const BVWithdrawalManagerModel& managerModel, const BVWithdrawalUserWallets& walletModel,
                   const std::optional<BVWithdrawalUserWallets>& selectWallet, bool isLast);
    // The pencil: the row's method and account.
    std::function<void(const BVWithdrawalManagerModel&, const BVWithdrawalUserWallets&)> onEdit;

    kit::View* bgView() const { return m_bgView; }
    kit::Button* editButton() const { return m_editButton; }
    kit::ImageView* wayIconImageView() const { return m_wayIcon; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    const std::optional<BVWithdrawalUserWallets>& walletModel() const { return m_walletModel; }

private:
    void editButtonAction();

    kit::View* m_bgView = nullptr;
    kit::Button* m_editButton = nullptr;
    kit::ImageView* m_wayIcon = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_subTitleLabel = nullptr;
    std::optional<BVWithdrawalManagerModel> m_managerModel;
    std::optional<BVWithdrawalUserWallets> m_walletModel;
    rx::DisposeBag m_bag;
};
