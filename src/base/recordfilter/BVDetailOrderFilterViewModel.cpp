/*
 * Keeps two copies of an option panel's groups, one being edited and one in force, and turns a
 * confirmed copy into a button title and query codes. The groups hold only localized texts and a
 * chosen index; the codes stay in the configuration, so both lists must keep the same order.
 */
#include "base/recordfilter/BVDetailOrderFilterViewModel.h"

#include "sys/Localization.h"

namespace {

QList<BVDetailOrderFilterModel> localizedGroups(const BVDetailOrderFilterConfig& config) {
    QList<BVDetailOrderFilterModel> groups;
    for (const BVDetailOrderFilterConfig::Group& group : config.groups) {
        BVDetailOrderFilterModel model{sys::localized(group.title), 0, {}};
        for (const QString& option : group.options) model.values.append(sys::localized(option));
        groups.append(model);
    }
    return groups;
}

} // namespace

BVDetailOrderFilterConfig BVDetailOrderFilterConfig::orderKind() {
    // Codes run parallel to the options, so option 1 sends "1", option 2 sends "4" and the first
    // option an empty code.
    const QStringList codes{QString(), QStringLiteral("1"), QStringLiteral("4")};
    return {{{QStringLiteral("方向"), {QStringLiteral("全部"), QStringLiteral("买入"), QStringLiteral("卖出")}, codes},
             {QStringLiteral("费用类型"), {QStringLiteral("全部"), QStringLiteral("保证金"), QStringLiteral("盈亏")}, codes}},
            QStringLiteral("订单"),
            234,
            218};
}

// Members are set in declared order: m_current reads the configuration already moved into
// m_config, and m_confirmed copies m_current.
BVDetailOrderFilterViewModel::BVDetailOrderFilterViewModel(BVDetailOrderFilterConfig config)
    : m_config(std::move(config)), m_current(localizedGroups(m_config)), m_confirmed(m_current) {}

void BVDetailOrderFilterViewModel::select(int group, int option) {
    // An index outside the groups or their options is ignored, leaving the choice as it was.
    if (group < 0 || group >= m_current.size() || option < 0 || option >= m_current.at(group).values.size()) return;
    m_current[group].selectIndex = option;
}

void BVDetailOrderFilterViewModel::reset() {
    for (BVDetailOrderFilterModel& group : m_current) group.selectIndex = 0;
}

// The groups go in force before the title goes out: the title closes the panel, and the close
// shows the groups in force again.
BVDetailOrderFilterChoice BVDetailOrderFilterViewModel::confirm() {
    m_confirmed = m_current;
    BVDetailOrderFilterChoice choice;
    bool filtered = false;
    // Chosen indexes 0 and 2 in the default configuration give the codes "" and "4" and the title
    // "已筛选".
    for (int i = 0; i < m_confirmed.size(); ++i) {
        const int option = m_confirmed.at(i).selectIndex;
        filtered = filtered || option != 0;
        choice.codes.append(m_config.groups.at(i).codes.value(option));
    }
    choice.title = sys::localized(filtered ? QStringLiteral("已筛选") : m_config.plainSummary);
    // Replaces the summary even when the first option is chosen.
    if (m_config.titleIsChoice && !m_confirmed.isEmpty()) choice.title = m_confirmed.first().values.value(m_confirmed.first().selectIndex);
    return choice;
}
