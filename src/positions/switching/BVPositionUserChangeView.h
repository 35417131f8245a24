#pragma once

#include "kit/View.h"

#include <memory>
#include <vector>

class BVPositionSelectCell;
class BVPositionUserChangeViewModel;
struct BVPositionsServices;

// The real/demo account switch that drops down under the positions bar: a dimmed backdrop, a sheet
// with the two account rows and an area below that closes it. "positionUser" {"state": bool} opens
// and closes it (an optional "animation" false closes at once); every close is announced with
// "positionUserTransform". A tap on the inactive row switches the account and then toasts it.
class BVPositionUserChangeView : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionUserChangeView(QWidget* parent = nullptr);
    explicit BVPositionUserChangeView(const BVPositionsServices& services, QWidget* parent = nullptr);
    ~BVPositionUserChangeView() override;

    void show();
    void hide(bool animated);
    // A tap on row 0 (real) or 1 (demo).
    void selectRow(int index);
    BVPositionSelectCell* row(int index) const;
    bool isOpen() const { return m_open; }
    double sheetTop() const { return m_sheetTop; }

    void layoutSubviews() override;

private:
    void bindViewModel();
    std::unique_ptr<BVPositionUserChangeViewModel> m_viewModel;
    kit::View* m_bgView;
    kit::View* m_sheet;
    kit::View* m_dismissView;
    std::vector<BVPositionSelectCell*> m_rows;
    bool m_isSecureMode = false;
    bool m_open = false;
    double m_sheetTop = -136;
    struct Taps;
    std::unique_ptr<Taps> m_taps;
};
