#pragma once

#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Fwd.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "base/instrument/BVTradeDetailLayout.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace kit {
class TableView;
} // namespace kit

// A label in the app font of `weight` at the scaled `size`, in the primary text colour, showing the
// localised `key`.
kit::Label* makeLocalizedLabel(kit::FontWeight weight, const QString& key, double size);

// The fee row's three value lines ("Buy: x%", "Sell: y%", "Charging time: …") from "x&y&seconds";
// missing parts read empty.
QStringList overnightFeeLines(const QString& value);
// The sessions row's text: "Monday to Friday" (type "1") or "Monday to Sunday", then one session a
// line, from "type&a,b,c".
QString tradingSessionsText(const QString& value);
// The number of non-empty sessions in "type&a,b,c" (or in a plain "a,b,c").
int tradingSessionCount(const QString& value);
// The glossary text of a dividend, from its own name, time and amount.
QString dividendNoticeText(const BVTradeDetailDividenDetail& dividend);

class BVDetailMoreLabel;

// The dividend section under the contract detail rows: a heading, one row per dividend with an info
// button, and a closing band; 66 + 72 x rows high.
class BVDetailViewFooterView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVDetailViewFooterView(QWidget* parent = nullptr);
    void setDataSource(const QList<BVTradeDetailDividenDetail>& rows);
    void updateTitle(const std::optional<QString>& title);
    static double sectionHeight(qsizetype rows);
    void profitCellDidTapInfo(const QString& title, const QString& content);
    kit::TableView* showTableView() const { return m_showTableView; }
    kit::Label* headerLabel() const { return m_headerLabel; }

    int numberOfRows(kit::TableView*, int) override { return int(m_dataSource.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;

private:
    QList<BVTradeDetailDividenDetail> m_dataSource;
    kit::View* m_headerView;
    kit::Label* m_headerLabel;
    kit::View* m_footerView;
    kit::TableView* m_showTableView;
};

class BVDetailViewNoProfitFooterView;

// The contract details tab of the instrument page: the name, the foldable introduction, the ten
// contract detail rows (the overnight-fee and sessions rows parse their values) and the dividend
// notices. It publishes the height it needs; the page follows it.
class BVDetailView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVDetailView(QWidget* parent = nullptr);
    ~BVDetailView() override;

    // The height the tab needs, from 516 on; the latest value on subscription.
    rx::Observable<double> detailHeight() const;
    double currentDetailHeight() const;

    // Targets the page drives on the main thread.
    rx::Observer<std::optional<QStringList>> weekTimeArrayBinder();
    rx::Observer<QString> tdateTypeBinder();
    rx::Observer<QList<BVTradeSuccessModel>> valueListBinder();
    rx::Observer<QString> titleBinder();
    rx::Observer<QList<BVTradeDetailDividenDetail>> dataSourceBinder();
    rx::Observer<QString> describeStrBinder();
    rx::Observer<QString> nameBinder();

    void setValueList(const QList<BVTradeSuccessModel>& rows);
    void setDividends(const QList<BVTradeDetailDividenDetail>& rows);
    void setDescribeStr(const QString& text);
    void setName(const QString& name);
    void setUnfold(bool unfold);
    void updateDetailHeight();
    // What a row's info button does: the sessions row opens the trading hours, the others the glossary.
    void showInfo(int row);

    std::optional<QStringList> weekTimeArray;
    std::optional<QString> tdateType;
    std::optional<bool> isUnfold;
    double profitHeight = 0;
    QString describeStr;
    QList<BVTradeSuccessModel> valueList;
    QStringList desList;

    kit::TableView* tableView() const { return m_tableView; }
    BVDetailViewFooterView* dataFootView() const { return m_dataFootView; }

    int numberOfRows(kit::TableView*, int) override { return int(valueList.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override;
    // 38 for a plain row, 101 for the fee row, the sessions row after its sessions.
    static double rowHeight(int row, const QList<BVTradeSuccessModel>& rows);

private:
    kit::Label* m_titleLabel;
    kit::Label* m_nameLabel;
    BVDetailMoreLabel* m_disTitleLabel;
    kit::Label* m_tag2Label;
    kit::TableView* m_tableView;
    // The table's footer for good: it holds both footers and shows the one that fits, since a
    // footer the table lets go of is deleted.
    kit::View* m_footer;
    BVDetailViewNoProfitFooterView* m_noDateFootView;
    BVDetailViewFooterView* m_dataFootView;
    struct Height;
    std::unique_ptr<Height> m_height;
};
