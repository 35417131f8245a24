#pragma once

#include "base/recordfilter/BVDetailOrderFilterViewModel.h"
#include "base/recordfilter/BVRecordFilterState.h"

#include <QStringList>
#include <functional>

class BVDetailOrderFilterButtonView;
class BVDetailOrderFilterSelectView;

// An option panel ("Order"): option groups over "重置" and "确定". Confirming calls `hideSelf`
// with the button title, then hands the codes on (`orderConfig` with the first two); a tap on the
// backdrop calls `hideSelf` with ""; every close shows the choice in force again as soon as the sheet
// starts to slide up. Without a configuration it offers direction and fee type.
class BVDetailOrderFilterView : public BVRecordFilterState {
    Q_OBJECT
public:
    explicit BVDetailOrderFilterView(QWidget* parent = nullptr);
    explicit BVDetailOrderFilterView(BVDetailOrderFilterConfig config, QWidget* parent = nullptr);

    std::function<void(const QString& title)> hideSelf;
    std::function<void(const QString& first, const QString& second)> orderConfig;

    BVDetailOrderFilterViewModel& viewModel() { return m_model; }
    BVDetailOrderFilterSelectView* selectView() const { return m_selectView; }
    BVDetailOrderFilterButtonView* buttonView() const { return m_buttonView; }
    void layoutSubviews() override;

protected:
    // Hands a confirmed choice's codes to the page.
    virtual void deliver(const QStringList& codes);
    void backdropTapped() override;
    void hideBegan() override;

private:
    void refresh();
    BVDetailOrderFilterViewModel m_model;
    BVDetailOrderFilterSelectView* m_selectView;
    BVDetailOrderFilterButtonView* m_buttonView;
};
