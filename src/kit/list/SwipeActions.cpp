#include "kit/list/SwipeActions.h"

#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"

#include <algorithm>
#include <utility>

namespace kit {

namespace {

constexpr double buttonWidth = 74;

// One action beside the row: its picture over its title, centred.
class ActionButton : public View {
public:
    ActionButton(const ContextualAction& action) {
        setBackgroundColor(action.backgroundColor.isValid()
                               ? action.backgroundColor
                               : (action.style == ContextualAction::Style::Destructive ? colors::destructiveRed() : colors::actionGrey()));
        if (!action.image.isNull()) m_image = new ImageView(action.image);
        if (!action.title.isEmpty() || !m_image) {
            m_label = new Label(action.title);
            m_label->setTextAlignment(TextAlignment::Center);
            m_label->setTextColor(Qt::white);
        }
        for (View* v : {static_cast<View*>(m_image), static_cast<View*>(m_label)})
            if (v) addSubview(v);
    }
    void layoutSubviews() override {
        const QRectF b = bounds();
        const QSizeF picture = m_image ? m_image->image().size() : QSizeF();
        const double text = m_label ? m_label->sizeThatFits({b.width(), 1e4}).height() : 0;
        const double gap = m_image && m_label ? 4 : 0;
        double y = (b.height() - picture.height() - gap - text) / 2;
        if (m_image) {
            m_image->setFrame(QRectF((b.width() - picture.width()) / 2, y, picture.width(), picture.height()));
            y += picture.height() + gap;
        }
        if (m_label) m_label->setFrame(QRectF(0, m_image ? y : 0, b.width(), m_image ? text : b.height()));
    }

private:
    ImageView* m_image = nullptr;
    Label* m_label = nullptr;
};

} // namespace

SwipeActions::SwipeActions(TableView* table) : m_table(table) {}

SwipeActions::~SwipeActions() = default;

bool SwipeActions::open(IndexPath row, std::vector<ContextualAction> actions) {
    if (actions.empty()) return false;
    m_row = row;
    m_actions = std::move(actions);
    m_dragStart = 0;
    auto* holder = new View;
    holder->setClipsToBounds(true);
    for (const auto& a : m_actions) holder->addSubview(new ActionButton(a));
    m_table->addSubview(holder);
    m_buttons = holder;
    if (TableViewDelegate* delegate = m_table->tableDelegate()) delegate->willBeginEditingRow(m_table, row);
    return true;
}

bool SwipeActions::fullSwipeAllowed() const { return !m_actions.empty() && m_actions.front().performsWithFullSwipe; }

double SwipeActions::fullSwipeDistance() const {
    const double width = m_row ? m_table->rectForRow(*m_row).width() : 0;
    return std::max(buttonWidth * double(m_actions.size()) + 1, width * 0.6);
}

void SwipeActions::drag(double translationX) {
    const double full = -buttonWidth * double(m_actions.size());
    double x = std::min(0.0, m_dragStart + translationX);
    // A full swipe follows the finger across the row; otherwise the row resists past its buttons.
    if (x < full && !fullSwipeAllowed()) x = full + (x - full) * 0.3;
    place(x);
}

void SwipeActions::release(double velocityX) {
    if (fullSwipeAllowed() && m_offset <= -fullSwipeDistance()) return perform(0);
    const double full = -buttonWidth * double(m_actions.size());
    const bool stays = velocityX < -0.3 || (velocityX <= 0.3 && m_offset < full / 2);
    if (stays) place(full);
    else close();
}

void SwipeActions::tap(QPointF p) {
    const QRectF r = m_table->rectForRow(*m_row);
    const double left = r.right() + m_offset;
    if (!r.contains(p) || p.x() < left || m_actions.empty()) return close();
    const double w = -m_offset / double(m_actions.size());
    perform(int(std::min(m_actions.size() - 1, size_t((p.x() - left) / w))));
}

void SwipeActions::perform(int index) {
    if (index < 0 || index >= int(m_actions.size())) return;
    const ContextualAction action = m_actions[size_t(index)];
    if (!action.handler) return close();
    // The table owns this, so while the table lives this does too.
    QPointer<TableView> table(m_table);
    action.handler([this, table](bool closes) {
        if (table && closes) close();
    });
}

void SwipeActions::close() {
    if (m_row)
        if (TableViewCell* cell = m_table->cellForRow(*m_row)) cell->clearPresentationFrame();
    if (m_buttons) m_buttons->deleteLater();
    m_buttons = nullptr;
    const std::optional<IndexPath> row = std::exchange(m_row, std::nullopt);
    m_actions.clear();
    m_offset = 0;
    if (row)
        if (TableViewDelegate* delegate = m_table->tableDelegate()) delegate->didEndEditingRow(m_table, *row);
}

void SwipeActions::raise() {
    if (m_buttons) m_table->bringSubviewToFront(m_buttons);
}

void SwipeActions::place(double offset) {
    m_offset = offset;
    TableViewCell* cell = m_row ? m_table->cellForRow(*m_row) : nullptr;
    if (!cell || !m_buttons) return;
    const QRectF r = m_table->rectForRow(*m_row);
    cell->setPresentationFrame(r.translated(offset, 0));
    m_buttons->setFrame(QRectF(r.right() + offset, r.top(), -offset, r.height()));
    const auto buttons = m_buttons->subviews();
    const double w = buttons.empty() ? 0 : -offset / double(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->setFrame(QRectF(w * double(i), 0, w, r.height()));
    // The last button ends where the row does: a row rounded at its right corners (the end of a
    // rounded card) has the button there rounded alike.
    if (!buttons.empty()) {
        buttons.back()->setCornerRadius(cell->cornerRadius());
        buttons.back()->setMaskedCorners(cell->maskedCorners() & (TopRightCorner | BottomRightCorner));
    }
}

} // namespace kit
