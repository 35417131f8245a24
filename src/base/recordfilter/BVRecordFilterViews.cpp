#include "base/recordfilter/BVRecordFilterViews.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {
double recordFilterScaled(double v) { return scaledToWidth(v); }

void styleOption(kit::Button* button, bool chosen, int themeIndex) {
    const QColor blue = GlobalPicker::themeBlueColor();
    QColor fill = chosen ? blue : GlobalPicker::themeTextPrimary().at(themeIndex);
    fill.setAlphaF(chosen ? 0.15f : 0.05f);
    button->setBackgroundColor(fill);
    button->setBorderColor(chosen ? blue : Qt::transparent);
    button->setBorderWidth(chosen ? 1 : 0);
    QColor title = chosen ? blue : GlobalPicker::themeTextPrimary().at(themeIndex);
    if (!chosen) title.setAlphaF(0.7f);
    button->setTitleColor(title);
}
} // namespace

BVRecordFilterOptionGrid::BVRecordFilterOptionGrid(int columns, QWidget* parent) : kit::View(parent), m_columns(columns) {
    setBackgroundColor(Qt::transparent);
    QPointer<BVRecordFilterOptionGrid> weak(this);
    kit::Theme::bind(this, QStringLiteral("filterGrid"), [weak](int) {
        if (weak) weak->setGroups(weak->m_groups);
    });
}

void BVRecordFilterOptionGrid::setGroups(const QList<BVDetailOrderFilterModel>& groups) {
    const bool sameShape = groups.size() == m_groups.size()
        && std::equal(groups.cbegin(), groups.cend(), m_groups.cbegin(),
                      [](const auto& a, const auto& b) { return a.values.size() == b.values.size(); });
    m_groups = groups;
    if (!sameShape) {
        for (kit::Label* header : std::as_const(m_headers)) header->deleteLater();
        for (const auto& row : std::as_const(m_buttons))
            for (kit::Button* button : row) button->deleteLater();
        m_headers.clear();
        m_buttons.clear();
        for (int g = 0; g < groups.size(); ++g) {
            auto* header = new kit::Label;
            header->setFont(appFont(recordFilterScaled(13), kit::FontWeight::Medium));
            kit::themeTextColor(header, GlobalPicker::themeTextPrimary());
            addSubview(header);
            m_headers.append(header);
            QList<kit::Button*> row;
            for (int k = 0; k < groups.at(g).values.size(); ++k) {
                auto* button = new kit::Button;
                button->titleLabel()->setFont(appFont(recordFilterScaled(13)));
                button->setCornerRadius(recordFilterScaled(6));
                button->setClipsToBounds(true);
                QPointer<BVRecordFilterOptionGrid> weak(this);
                button->addAction(kit::ControlEvent::TouchUpInside, [weak, g, k] {
                    if (weak && weak->selectIndex) weak->selectIndex(g, k);
                });
                addSubview(button);
                row.append(button);
            }
            m_buttons.append(row);
        }
    }
    const int theme = kit::Theme::index();
    for (int g = 0; g < groups.size(); ++g) {
        m_headers[g]->setText(groups.at(g).title);
        for (int k = 0; k < groups.at(g).values.size(); ++k) {
            m_buttons[g][k]->setTitle(groups.at(g).values.at(k));
            styleOption(m_buttons[g][k], k == groups.at(g).selectIndex, theme);
        }
    }
    setNeedsLayout();
}

kit::Button* BVRecordFilterOptionGrid::optionButton(int group, int option) const {
    if (group < 0 || group >= m_buttons.size() || option < 0 || option >= m_buttons.at(group).size()) return nullptr;
    return m_buttons.at(group).at(option);
}

double BVRecordFilterOptionGrid::contentHeight() const {
    double height = 0;
    for (const auto& group : m_groups) height += recordFilterScaled(26) + recordFilterScaled(40) * ((group.values.size() + m_columns - 1) / m_columns) + recordFilterScaled(20);
    return height;
}

void BVRecordFilterOptionGrid::layoutSubviews() {
    const double width = bounds().width();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    const double gap = recordFilterScaled(10);
    const double cell = (width - recordFilterScaled(32) - gap * (m_columns - 1)) / m_columns;
    double y = 0;
    for (int g = 0; g < m_groups.size(); ++g) {
        m_headers[g]->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
        m_headers[g]->setFrame({recordFilterScaled(16), y, width - recordFilterScaled(32), recordFilterScaled(26)});
        y += recordFilterScaled(26);
        for (int k = 0; k < m_buttons.at(g).size(); ++k) {
            const int column = k % m_columns;
            const double x = recordFilterScaled(16) + column * (cell + gap);
            place(m_buttons[g][k], x, y + (k / m_columns) * recordFilterScaled(40) + recordFilterScaled(4), cell, recordFilterScaled(32));
        }
        y += recordFilterScaled(40) * ((m_buttons.at(g).size() + m_columns - 1) / m_columns) + recordFilterScaled(20);
    }
}

BVRecordFilterButtonBar::BVRecordFilterButtonBar(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_resetButton = new kit::Button(sys::localized(QStringLiteral("重置")));
    m_resetButton->titleLabel()->setFont(appFont(recordFilterScaled(14)));
    m_resetButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->titleLabel()->setFont(appFont(recordFilterScaled(14), kit::FontWeight::Medium));
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    addSubview(m_resetButton);
    addSubview(m_sureButton);
}

void BVRecordFilterButtonBar::layoutSubviews() {
    const double half = bounds().width() / 2;
    const kit::LeadingPlacer place{bounds().width(), isInterfaceRightToLeft()};
    place(m_resetButton, 0, 0, half, bounds().height());
    place(m_sureButton, half, 0, half, bounds().height());
}

#include "moc_BVRecordFilterViews.cpp"
