#pragma once

#include "base/recordfilter/BVDetailTimeDIYView.h"
#include "base/recordfilter/BVRecordFilterPanel.h"
#include "positions/history/BVPSHistoryFilterModels.h"

#include <QDateTime>
#include <functional>
#include <memory>

class BVClock;
class BVRecordFilterButtonBar;
class BVRecordFilterOptionGrid;
namespace kit { class Label; }

// The history's order panel ("Order"): status and side, "重置" and "确定". Confirming calls
// `hideSelf` with the bar title, then `orderConfig` with the codes; any close shows what is in
// force again.
class BVPSHistoryOrderFilterView : public BVRecordFilterPanel {
    Q_OBJECT
public:
    explicit BVPSHistoryOrderFilterView(QWidget* parent = nullptr);
    std::function<void(const QString& title)> hideSelf;
    std::function<void(const QString& status, const QString& side)> orderConfig;
    BVPSHistoryOrderFilterViewModel& viewModel() { return m_model; }
    BVRecordFilterOptionGrid* selectView() const { return m_selectView; }
    BVRecordFilterButtonBar* buttonView() const { return m_buttonView; }
    void layoutSubviews() override;

protected:
    void backdropTapped() override;
    void didHide() override;

private:
    void refresh();
    BVPSHistoryOrderFilterViewModel m_model;
    BVRecordFilterOptionGrid* m_selectView;
    BVRecordFilterButtonBar* m_buttonView;
};

// The history's date-range panel ("Time"): four presets, the custom days with their pickers,
// "重置" and "确定". Confirming calls `hideSelf` with the title, then `timeConfig` with the range.
// The panel grows while a day picker is open.
class BVPSHistoryTimeFilterView : public BVRecordFilterPanel, public BVDetailTimeDIYDelegate {
    Q_OBJECT
public:
    explicit BVPSHistoryTimeFilterView(QWidget* parent = nullptr);
    std::function<void(const QString& title)> hideSelf;
    std::function<void(const BVPSHistoryRange& range)> timeConfig;
    std::shared_ptr<BVClock> clock;  // the app's unless set
    BVPSHistoryTimeFilterViewModel& viewModel() { return m_model; }
    BVRecordFilterOptionGrid* selectView() const { return m_selectView; }
    BVRecordFilterButtonBar* affirmView() const { return m_affirmView; }
    BVDetailTimeDIYView* diyView() const { return m_diyView; }
    void diyStateChanged(bool isOpen, double height) override;
    void layoutSubviews() override;

protected:
    void backdropTapped() override;
    void didHide() override;

private:
    void refresh();
    BVPSHistoryTimeFilterViewModel m_model;
    BVRecordFilterOptionGrid* m_selectView;
    BVDetailTimeDIYView* m_diyView;
    double m_diyHeight;
    BVRecordFilterButtonBar* m_affirmView;
};
