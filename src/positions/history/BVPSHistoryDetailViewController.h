#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/View.h"

#include <QString>
#include <memory>

class BVDetailRowsView;
class BVPositionLeverView;
class BVPositionTypeStateView;
class BVPSHistoryDetailViewModel;
class BVPositionNavegationBar;
struct BVPositionsServices;
struct BVPSPositionItemModel;
namespace kit { class Label; }

// The card over a finished order's rows: name, side, leverage and lots, then the opening price,
// the closing price and the net result (closed), or the pending price and "已撤销" (cancelled).
class BVPSHistoryDetailContentView : public kit::View {
    Q_OBJECT
public:
    explicit BVPSHistoryDetailContentView(QWidget* parent = nullptr);
    void configure(const BVPSPositionItemModel& model);
    kit::Label* openValueLabel() const { return m_values[0]; }
    kit::Label* closeValueLabel() const { return m_values[1]; }
    kit::Label* floatValueLabel() const { return m_values[2]; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    BVPositionTypeStateView* m_stateView;
    BVPositionLeverView* m_leverView;
    kit::Label* m_effortLabel;
    kit::View* m_lineView;
    kit::Label* m_captions[3];
    kit::Label* m_values[3];
    int m_columns = 3;
};

// One closed position or cancelled order, opened by "bv://position/history/detail?a=<number>".
class BVPSHistoryDetailViewController : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(QString ordersn READ ordersn WRITE setOrdersn)
public:
    explicit BVPSHistoryDetailViewController(QObject* parent = nullptr);
    explicit BVPSHistoryDetailViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVPSHistoryDetailViewController() override;

    QString ordersn() const;
    void setOrdersn(const QString& ordersn);
    bool isCancel() const;
    BVPositionNavegationBar* navBar() const;
    BVPSHistoryDetailContentView* contentView() const;
    BVDetailRowsView* rowsView() const;
    BVPSHistoryDetailViewModel* viewModel() const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
