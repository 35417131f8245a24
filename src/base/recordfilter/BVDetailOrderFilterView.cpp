/*
 * Joins an option panel's view model to its option grid and button bar. A tap changes the model,
 * then refresh() gives the grid the model's groups again, so the grid's display comes from the
 * model. Confirming takes the choice from the model and passes it to the page in two steps, the
 * title and then the codes.
 */
#include "base/recordfilter/BVDetailOrderFilterView.h"

#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "kit/control/Button.h"

#include <QPointer>

namespace {

// Design lengths of the order filter panel, scaled to the screen width where used.
struct OrderFilterPanelStyle {
    double gridTop = 8;
    double buttonBarHeight = 44;     // along the panel's bottom
};
constexpr OrderFilterPanelStyle kOrderFilterPanel{};
} // namespace

BVDetailOrderFilterView::BVDetailOrderFilterView(QWidget* parent) : BVDetailOrderFilterView(BVDetailOrderFilterConfig::orderKind(), parent) {}

// The base is built before m_model, so the height is read before the configuration is moved away.
BVDetailOrderFilterView::BVDetailOrderFilterView(BVDetailOrderFilterConfig config, QWidget* parent)
    : BVRecordFilterState(QStringLiteral("Order"), scaledToWidth(config.contentHeight), parent), m_model(std::move(config)) {
    m_selectView = new BVDetailOrderFilterSelectView;
    m_buttonView = new BVDetailOrderFilterButtonView;
    contentView()->addSubview(m_selectView);
    contentView()->addSubview(m_buttonView);
    m_selectView->selectIndex = [this](int group, int option) {
        m_model.select(group, option);
        refresh();
    };
    m_buttonView->resetButton()->addAction(kit::ControlEvent::TouchUpInside, [this] {
        m_model.reset();
        refresh();
    });
    QPointer<BVDetailOrderFilterView> weak(this);
    m_buttonView->sureButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        const BVDetailOrderFilterChoice choice = weak->m_model.confirm();
        if (weak->hideSelf) weak->hideSelf(choice.title);
        // Checked again because the title callback may destroy the panel; the choice is a local
        // copy and outlives it.
        if (weak) weak->deliver(choice.codes);
    });
    refresh();
}

// A configuration with one group gives an empty second code, since value() returns an empty string
// past the end.
void BVDetailOrderFilterView::deliver(const QStringList& codes) {
    if (orderConfig) orderConfig(codes.value(0), codes.value(1));
}

void BVDetailOrderFilterView::refresh() { m_selectView->setGroups(m_model.dataSource()); }

void BVDetailOrderFilterView::backdropTapped() {
    if (hideSelf) hideSelf(QString());
}

// Drops taps that were not confirmed; after a confirmation both sets of groups are equal and
// nothing changes.
void BVDetailOrderFilterView::hideBegan() {
    m_model.recover();
    refresh();
}

void BVDetailOrderFilterView::layoutSubviews() {
    BVRecordFilterState::layoutSubviews();
    const double width = contentView()->bounds().width();
    m_selectView->setFrame({0, scaledToWidth(kOrderFilterPanel.gridTop), width, scaledToWidth(m_model.config().gridHeight)});
    m_buttonView->setFrame({0, contentHeight() - scaledToWidth(kOrderFilterPanel.buttonBarHeight), width, scaledToWidth(kOrderFilterPanel.buttonBarHeight)});
}

#include "moc_BVDetailOrderFilterView.cpp"
