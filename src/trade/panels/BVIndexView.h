#pragma once

#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Fwd.h"
#include "trade/instrument/summary/BVProtocolDetailIndicatorModel.h"
#include "trade/panels/BVIndicatorButtonViewV2.h"
#include "trade/panels/BVIndicatorTitleView.h"

#include <QList>
#include <memory>

namespace kit {
class Button;
class Label;
class TableView;
} // namespace kit
class BVIndicatorPieChartView;

// Counts the rows of one section: [buy, sell, neutral]; other verdicts are not counted.
QList<int> indicatorSignalCounts(const QList<BVProtocolDetailIndicatorModel>& rows);

// The technical summary of the instrument page: title row, period bar, gauge and the two sections
// of indicator rows. The page drives `updateTime` and `indicators` and listens to
// `indexIndicatorTrigger` for a fresh candle list.
class BVIndexView : public kit::View, public BVIndicatorButtonViewDelegate, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVIndexView(QWidget* parent = nullptr);
    ~BVIndexView() override;

    rx::Observable<rx::Unit> indexIndicatorTrigger() const;
    rx::Observer<QString> updateTime();
    rx::Observer<QList<QList<BVProtocolDetailIndicatorModel>>> indicators();
    void showIndicators(const QList<QList<BVProtocolDetailIndicatorModel>>& sections);

    void periodDidChange() override;

    QList<QList<int>> headerSource;
    QList<QList<BVProtocolDetailIndicatorModel>> dataSource;
    QList<int> totolCount;

    BVIndicatorTitleView* titleView() const { return m_titleView; }
    BVIndicatorButtonViewV2* buttonView() const { return m_buttonView; }
    kit::TableView* listTableView() const { return m_listTableView; }

    // The height the panel's parts take: title, period bar, gauge and the list.
    static double contentHeight();

    int numberOfSections(kit::TableView*) override { return int(dataSource.size()); }
    int numberOfRows(kit::TableView*, int section) override { return int(dataSource.value(section).size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    std::optional<double> heightForFooter(kit::TableView*, int) override { return 0.5; }
    kit::View* viewForHeader(kit::TableView*, int section) override;
    kit::View* viewForFooter(kit::TableView*, int) override;

private:
    BVIndicatorTitleView* m_titleView;
    BVIndicatorButtonViewV2* m_buttonView;
    BVIndicatorPieChartView* m_pieChartView;
    kit::TableView* m_listTableView;
    struct Streams;
    std::unique_ptr<Streams> m_streams;
};
