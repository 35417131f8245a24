#pragma once

#include "kit/View.h"

#include <functional>

namespace BVUserDefaultsKey { class Key; }
namespace kit {
class Label;
class Switch;
} // namespace kit

// A rounded settings row with a title on the leading side and a switch on the trailing side,
// mirrored in right-to-left languages. The switch starts at the choice stored under `key`; a
// flip stores the new choice there, then tells `onChange`.
class BVSettingsSwitchRow : public kit::View {
    Q_OBJECT
public:
    BVSettingsSwitchRow(const QString& title, const BVUserDefaultsKey::Key& key);
    std::function<void(bool on)> onChange;
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Switch* selectSwitch() const { return m_selectSwitch; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Switch* m_selectSwitch;
};
