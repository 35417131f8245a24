#pragma once

#include "account/rebates/BVEarningsDetailModel.h"
#include "kit/View.h"

#include <functional>
#include <memory>
#include <optional>

class BVPositionTypeStateView;
class DashedLineView;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The last row of a friend's trade details: a title line with its arrow over a panel that folds out
// to show the trade behind the rebate (the product and its side, the quantity, the contract size,
// the spread, the commission with the button of its formula, the close time and the order ID with
// its copy button), its rows apart by dashed lines. The screen owns the folded state and hands it
// in with each configuration; the panel folds in and out over a quarter of a second.
class BVEarningsDetailInfoCell : public kit::View {
    Q_OBJECT
public:
    explicit BVEarningsDetailInfoCell(QWidget* parent = nullptr);
    ~BVEarningsDetailInfoCell() override;

    // Writes every shown value from `model`; `isSelect` true folds the panel out.
    void configure(const BVEarningsDetailModel& model, bool isSelect);
    const std::optional<BVEarningsDetailModel>& model() const;
    bool isSelect() const;
    // The cell's height at `width`: the title line, and the panel's rows when folded out.
    double fittingHeight(double width) const;
    // Runs on a tap on the cell outside its two buttons.
    std::function<void()> tapped;

    // The order ID to the pasteboard, whatever it reads, and the toast that says so.
    void copyAction();
    // The commission's formula as a bottom sheet over the screen that shows the cell.
    void infoButtonAction();

    kit::Label* titleLabel() const;
    kit::ImageView* arrowImageView() const;
    kit::View* contentBgView() const;
    kit::Label* productName() const;
    BVPositionTypeStateView* stateView() const;
    // The five row labels and their values, top to bottom: quantity, contract size, spread, close
    // time and order ID.
    QList<kit::Label*> rowLabels() const;
    QList<kit::Label*> rowValueLabels() const;
    kit::Label* amountLabel() const;
    kit::Button* infoButton() const;
    kit::Label* amountColonLabel() const;
    kit::Label* amountValueLabel() const;
    kit::Button* copyButton() const;
    QList<DashedLineView*> lineViews() const;

    void layoutSubviews() override;

protected:
    void touchesEnded(const kit::Touch& touch) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
