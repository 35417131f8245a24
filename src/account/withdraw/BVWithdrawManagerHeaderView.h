#pragma once

#include "account/withdraw/BVWithdrawalModels.h"
#include "kit/View.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"

#include <functional>
#include <optional>

struct BVUserModel;
namespace kit {
class Button;
class Label;
} // namespace kit

// The head of a method's card on the withdrawal methods list: the method's name and its add
// button, hidden while the method holds as many accounts as its limit allows. It follows the
// user it is handed, so that a tap knows whether e-mail and phone are bound.
class BVWithdrawManagerHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVWithdrawManagerHeaderView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    ~BVWithdrawManagerHeaderView() override;

    void configure(const BVWithdrawalManagerModel& model);

    // Both bound: the method to add an account to. Otherwise the tip that asks for the missing
    // binding (the e-mail first) and leads to the security settings.
    std::function<void(const BVWithdrawalManagerModel&)> onAdd;
    std::function<void(const QString& tip)> onBindingMissing;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* addButton() const { return m_addButton; }
    bool isBindEmail() const { return m_isBindEmail; }
    bool isBindPhone() const { return m_isBindPhone; }
    const std::optional<BVWithdrawalManagerModel>& model() const { return m_model; }

private:
    void tapAction();

    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_addButton = nullptr;
    bool m_isBindEmail = false;
    bool m_isBindPhone = false;
    std::optional<BVWithdrawalManagerModel> m_model;
    rx::DisposeBag m_bag;
};
