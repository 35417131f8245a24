#pragma once

#include "kit/View.h"

#include <QList>
#include <functional>
#include <memory>

class BVPSAdvertView;
class BVPSHeaderViewModel;
struct BVAdvertModel;
class BVProgressView;
class BVSecureLabel;
struct BVPositionsServices;
namespace kit {
class Button;
class GradientView;
class Label;
} // namespace kit

// The funds card at the top of the positions tab: equity with the secret-mode eye, balance,
// available balance, margin, floating profit and the margin level with its gauge; deposit (real
// account) or reset (demo); a glossary entry behind each figure and the margin-level rules sheet.
class BVPSHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVPSHeaderView(QWidget* parent = nullptr);
    BVPSHeaderView(const BVPositionsServices& services, QWidget* parent = nullptr);
    ~BVPSHeaderView() override;

    // Told the new height (scaled) when the advert strip comes or goes.
    std::function<void(double height)> heightUpdate;
    static double defaultHeight();

    BVSecureLabel* equityValueLabel() const;
    kit::Label* balanceLabel() const;
    kit::Label* availableLabel() const;
    BVSecureLabel* balanceValueLabel() const;
    BVSecureLabel* availableValueLabel() const;
    BVSecureLabel* marginValueLabel() const;
    BVSecureLabel* PLValueLabel() const;
    BVSecureLabel* progressValueLabel() const;
    BVProgressView* progressView() const;
    kit::Button* realAddButton() const;
    kit::Button* demoAddButton() const;
    kit::Button* hideButton() const;
    kit::Button* marginRatioButton() const;

    void hideButtonAction();
    void marginRatioButtonAction();
    // The deposit decision for a verification state: "1" deposits, anything else asks to verify.
    void pushDeposit(const QString& isRealName);

    // The advert strip: shown under the card while an advert may still show; closed by its button.
    void showAdverts(const QList<BVAdvertModel>& adverts);
    void closeAdvert();
    BVPSAdvertView* advertView() const;

    void layoutSubviews() override;

private:
    struct Private;
    void setupUI();
    void bindViewModel();
    void applySecretMode(bool secure);
    std::unique_ptr<Private> d;
};
