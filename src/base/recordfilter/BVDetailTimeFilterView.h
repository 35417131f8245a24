#pragma once

#include "base/recordfilter/BVDetailTimeDIYView.h"
#include "base/recordfilter/BVDetailTimeFilterViewModel.h"
#include "base/recordfilter/BVRecordFilterState.h"

#include <functional>
#include <memory>

class BVClock;
class BVDetailTimeAffirmView;
class BVDetailTimeSelectView;

// The date-range panel ("Time"): four presets, the custom days with their pickers, "重置" and
// "确定". Confirming calls `hideSelf` with the title, then `timeConfig` with the range; a tap on
// the backdrop calls `hideSelf` with "". The panel grows while a day picker is open.
class BVDetailTimeFilterView : public BVRecordFilterState, public BVDetailTimeDIYDelegate {
    Q_OBJECT
public:
    explicit BVDetailTimeFilterView(QWidget* parent = nullptr);
    std::function<void(const QString& title)> hideSelf;
    std::function<void(const BVDetailTimeRange& range)> timeConfig;
    std::shared_ptr<BVClock> clock;  // the app's unless set
    BVDetailTimeFilterViewModel& viewModel() { return m_model; }
    BVDetailTimeSelectView* selectView() const { return m_selectView; }
    BVDetailTimeAffirmView* affirmView() const { return m_affirmView; }
    BVDetailTimeDIYView* diyView() const { return m_diyView; }
    void diyStateChanged(bool isOpen, double height) override;
    void layoutSubviews() override;

protected:
    void backdropTapped() override;
    void didHide() override;

private:
    void refresh();
    BVDetailTimeFilterViewModel m_model;
    BVDetailTimeSelectView* m_selectView;
    BVDetailTimeDIYView* m_diyView;
    double m_diyHeight;
    BVDetailTimeAffirmView* m_affirmView;
};
