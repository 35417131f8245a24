#include "base/picker/BVPickerWheelColumn.h"

#include "kit/gesture/Gestures.h"
#include "kit/text/Label.h"
#include "kit/scroll/ScrollViewDelegate.h"

#include <QWheelEvent>
#include <algorithm>
#include <cmath>

class BVPickerWheelColumn::Delegate : public kit::ScrollViewDelegate {
public:
    explicit Delegate(BVPickerWheelColumn* wheel) : m_wheel(wheel) {}
    void scrollViewWillBeginDragging(kit::ScrollView*) override { m_wheel->m_userMoved = true; }
    void scrollViewWillEndDragging(kit::ScrollView*, QPointF, QPointF* target) override {
        target->setY(m_wheel->rowAt(target->y()) * kRowHeight - m_wheel->inset());
    }
    void scrollViewDidEndDragging(kit::ScrollView*, bool willDecelerate) override {
        if (!willDecelerate) finish();
    }
    void scrollViewDidEndDecelerating(kit::ScrollView*) override { finish(); }

private:
    void finish() {
        if (!m_wheel->m_userMoved) return;
        m_wheel->m_userMoved = false;
        m_wheel->settle(m_wheel->rowAt(m_wheel->contentOffset().y()));
    }
    BVPickerWheelColumn* m_wheel;
};

BVPickerWheelColumn::BVPickerWheelColumn(QWidget* parent) : kit::ScrollView(parent), m_delegate(std::make_unique<Delegate>(this)) {
    setShowsVerticalScrollIndicator(false);
    setAlwaysBounceVertical(true);
    setDelegate(m_delegate.get());
    // A tap on a row turns the wheel to it and chooses it, as a drag that ends there would.
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([this](kit::GestureRecognizer* recognizer) {
        for (int i = 0; i < m_labels.size(); ++i) {
            kit::Label* label = m_labels.at(i);
            if (label->bounds().contains(recognizer->location(label))) return settle(i);
        }
    });
    addGestureRecognizer(tap);
}

BVPickerWheelColumn::~BVPickerWheelColumn() { setDelegate(nullptr); }

void BVPickerWheelColumn::setRows(const QStringList& titles) {
    while (m_labels.size() > titles.size()) delete m_labels.takeLast();
    while (m_labels.size() < titles.size()) {
        auto* label = new kit::Label;
        label->setTextAlignment(kit::TextAlignment::Center);
        if (m_textColor.isValid()) label->setTextColor(m_textColor);
        addSubview(label);
        m_labels.append(label);
    }
    for (int i = 0; i < titles.size(); ++i) m_labels[i]->setText(titles.at(i));
    m_selected = std::clamp(m_selected, 0, std::max(0, int(titles.size()) - 1));
    applyFonts();
    setNeedsLayout();
}

QStringList BVPickerWheelColumn::rows() const {
    QStringList titles;
    for (const kit::Label* label : m_labels) titles.append(label->text());
    return titles;
}

void BVPickerWheelColumn::setFonts(const QFont& row, const QFont& selected) {
    m_rowFont = row;
    m_selectedFont = selected;
    applyFonts();
}

void BVPickerWheelColumn::setTextColor(const QColor& color) {
    m_textColor = color;
    for (kit::Label* label : std::as_const(m_labels)) label->setTextColor(color);
}

void BVPickerWheelColumn::applyFonts() {
    for (int i = 0; i < m_labels.size(); ++i) m_labels[i]->setFont(i == m_selected ? m_selectedFont : m_rowFont);
}

void BVPickerWheelColumn::selectRow(int row, bool animated) {
    if (m_labels.isEmpty()) return;
    m_selected = std::clamp(row, 0, int(m_labels.size()) - 1);
    applyFonts();
    layoutIfNeeded();
    setContentOffset({0, m_selected * kRowHeight - inset()}, animated);
}

void BVPickerWheelColumn::settle(int row) {
    if (row < 0 || row >= m_labels.size()) return;
    selectRow(row, true);
    if (settled) settled(m_selected);
}

void BVPickerWheelColumn::layoutSubviews() {
    kit::ScrollView::layoutSubviews();
    const double width = bounds().width();
    const kit::Insets wanted{inset(), 0, inset(), 0};
    if (contentInset() != wanted) {
        setContentInset(wanted);
        setContentOffset({0, m_selected * kRowHeight - inset()});
    }
    for (int i = 0; i < m_labels.size(); ++i) m_labels[i]->setFrame({0, i * kRowHeight, width, kRowHeight});
    setContentSize({width, m_labels.size() * kRowHeight});
}

void BVPickerWheelColumn::wheelEvent(QWheelEvent* event) {
    const int angle = event->angleDelta().y();
    if (m_labels.isEmpty() || !event->pixelDelta().isNull() || angle == 0) {
        // A touchpad's pixels scroll as a drag would; the wheel settles where they end.
        const double before = contentOffset().y();
        kit::ScrollView::wheelEvent(event);
        const double after = contentOffset().y();
        if (after == before || m_labels.isEmpty()) return;
        int row = rowAt(after);
        if (row == m_selected) row = std::clamp(m_selected + (after > before ? 1 : -1), 0, int(m_labels.size()) - 1);
        settle(row);
        return;
    }
    // A turn of the mouse wheel is no drag and ends in no deceleration: each notch moves the wheel
    // one row and it settles there at once, so that the choice is the row it shows.
    const int notches = std::max(1, std::abs(angle) / 120);
    const int row = std::clamp(m_selected + (angle > 0 ? -notches : notches), 0, int(m_labels.size()) - 1);
    if (row == m_selected) return kit::ScrollView::wheelEvent(event);  // at its end: the page may take it
    event->accept();
    settle(row);
}

double BVPickerWheelColumn::inset() const { return std::max(0.0, (bounds().height() - kRowHeight) / 2); }

int BVPickerWheelColumn::rowAt(double offsetY) const {
    if (m_labels.isEmpty()) return 0;
    return std::clamp(int(std::lround((offsetY + inset()) / kRowHeight)), 0, int(m_labels.size()) - 1);
}

#include "moc_BVPickerWheelColumn.cpp"
