#pragma once

#include "base/screen/BVBaseViewController.h"
#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"
#include "positions/detail/BVPositionDetailCells.h"
#include "foundation/records/BVPLExplainModel.h"
#include "base/instrument/BVTradeDetailLayout.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

class BVPositionLeverView;
class BVPositionTypeStateView;
class BVPSHistoryDetailViewModel;
class BVOrderDetailNavigationBar;
struct BVPositionsServices;
struct BVPSPositionItemModel;
namespace kit {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace kit

// The card of a closed position: name (a tap opens the instrument), side, leverage and lots, the
// share button, then the opening price, the closing price and the net result with the button that
// explains it.
class BVPSHistoryDetailContentView : public kit::View {
    Q_OBJECT
public:
    explicit BVPSHistoryDetailContentView(QWidget* parent = nullptr);
    ~BVPSHistoryDetailContentView() override;
    void configure(const BVPSPositionItemModel& model);
    // The net result's explanation, shown by the information button.
    QList<BVPLExplainModel> values;
    void presentNetPLExplain();
    // The instrument page of the shown order; nothing before the first order.
    QString instrumentRoute() const;

    kit::Button* shareButton() const { return m_shareButton; }
    kit::Button* infoButton() const { return m_infoButton; }
    kit::Label* openValueLabel() const { return m_values[0]; }
    kit::Label* closeValueLabel() const { return m_values[1]; }
    kit::Label* floatValueLabel() const { return m_values[2]; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    // "$+12.50", "$-3.20", "$0.00"; "$" alone for a text that is no number.
    static QString floatValueText(const QString& ykprice);
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::ImageView* m_rightImageView;
    kit::Button* m_shareButton;
    BVPositionTypeStateView* m_stateView;
    BVPositionLeverView* m_leverView;
    kit::Label* m_effortLabel;
    kit::View* m_lineView;
    kit::View* m_columnLines[2];
    kit::Label* m_captions[3];
    kit::Label* m_values[3];
    kit::ImageView* m_infoImageView;
    kit::Button* m_infoButton;
    std::optional<std::pair<QString, QString>> m_pushInfo;
};

// The card of a cancelled pending order: name (a tap opens the instrument), side, leverage and
// lots, then the pending price and the state.
class BVHistoryOrderCancelContentView : public kit::View {
    Q_OBJECT
public:
    explicit BVHistoryOrderCancelContentView(QWidget* parent = nullptr);
    void configure(const BVPSPositionItemModel& model);
    QString instrumentRoute() const;
    kit::Label* nowValueLabel() const { return m_nowValueLabel; }
    kit::Label* stateLabel() const { return m_stateLabel; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::ImageView* m_rightImageView;
    BVPositionTypeStateView* m_stateView;
    BVPositionLeverView* m_leverView;
    kit::Label* m_effortLabel;
    kit::View* m_lineView;
    kit::View* m_verticalLineView;
    kit::Label* m_nowLabel;
    kit::Label* m_nowValueLabel;
    kit::Label* m_stateLabel;
    std::optional<std::pair<QString, QString>> m_pushInfo;
};

// A margin row: "voucher&margin" shows the margin struck through, an arrow and what the voucher
// left of it; without a voucher the margin alone.
class BVPSHistoryCashCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVPSHistoryCashCell(const QString& reuseIdentifier = QStringLiteral("CashCell"), QWidget* parent = nullptr);
    void configure(const QString& title, const QString& value);
    struct Texts {
        QString discount; // the struck-through full amount
        QString value;    // what is paid
        bool showsDiscount = false;
    };
    static Texts texts(const QString& value);
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* discountLabel() const { return m_discountLabel; }
    kit::ImageView* rightImageView() const { return m_rightImageView; }

private:
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
    kit::ImageView* m_rightImageView;
    kit::Label* m_discountLabel;
};

// One closed position or cancelled order, opened by "bv://position/history/detail?a=<number>".
class BVPSHistoryDetailViewController : public BVBaseViewControllerCore,
                                        public kit::TableViewDataSource,
                                        public kit::TableViewDelegate,
                                        public BVPositionDetailCellDelegate {
    Q_OBJECT
    Q_PROPERTY(QString ordersn READ ordersn WRITE setOrdersn)
    Q_PROPERTY(bool shouldPop READ popsBelowDetail WRITE setShouldPop)
public:
    explicit BVPSHistoryDetailViewController(QObject* parent = nullptr);
    explicit BVPSHistoryDetailViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVPSHistoryDetailViewController() override;

    QString ordersn() const;
    void setOrdersn(const QString& ordersn);
    // Opened over a position detail that closed meanwhile: leaving returns below that detail.
    bool popsBelowDetail() const;
    void setShouldPop(bool on);
    bool isCancel() const;
    const QList<BVTradeSuccessModel>& rows() const;
    const QList<BVPLExplainModel>& pLModel() const;
    BVOrderDetailNavigationBar* navBar() const;
    BVPSHistoryDetailContentView* contentView() const;
    BVHistoryOrderCancelContentView* cancelContentView() const;
    kit::TableView* listTableView() const;
    BVPSHistoryDetailViewModel* viewModel() const;

    int numberOfRows(kit::TableView*, int) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    void positionDetailCellDidTapInfo() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // A failed load shows the base error view; its retry reloads the order.
    BVBaseViewModel& baseViewModel() override;

private:
    void showHeader();
    void leave(bool animated);
    struct Private;
    std::unique_ptr<Private> d;
};
