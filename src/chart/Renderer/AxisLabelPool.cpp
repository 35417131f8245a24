/*
 * Keeps a chart's axis labels between passes so that widgets are reused instead of recreated.
 * Resize matches the visible list to the wanted count, moving labels to or from the reuse list,
 * then applies parent and style. The QPointers turn null when a view deletes its child labels.
 */
#include "chart/Renderer/AxisLabelPool.h"

#include "chart/View/ChartView.h"

// Labels that still have a parent are left for that parent to delete.
AxisLabelPool::~AxisLabelPool() {
    for (auto* list : {&visibleLabels, &reusableLabels})
        for (const QPointer<QLabel>& l : *list)
            if (l && !l->parent()) delete l.data();
}

void AxisLabelPool::resize(ChartView& view, size_t count, const QColor& textColor, const QFont& font) {
    // Dead labels go first: they would distort the count and be dereferenced below. With 5 visible
    // and a count of 3, two are hidden and kept; a later count of 4 takes one back.
    std::erase_if(visibleLabels, [](const QPointer<QLabel>& l) { return l.isNull(); });
    std::erase_if(reusableLabels, [](const QPointer<QLabel>& l) { return l.isNull(); });
    while (visibleLabels.size() > count) {
        QPointer<QLabel> l = visibleLabels.back();
        visibleLabels.pop_back();
        l->hide();
        reusableLabels.push_back(l);
    }
    while (visibleLabels.size() < count) {
        QLabel* l;
        if (!reusableLabels.empty()) {
            l = reusableLabels.back();
            reusableLabels.pop_back();
        } else {
            l = new QLabel;
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignCenter);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        visibleLabels.push_back(l);
    }
    for (const QPointer<QLabel>& l : visibleLabels) {
        if (l->parentWidget() != &view) l->setParent(&view);
        if (l->font() != font) l->setFont(font);
        QPalette p = l->palette();
        if (p.color(QPalette::WindowText) != textColor) {
            p.setColor(QPalette::WindowText, textColor);
            l->setPalette(p);
        }
        // Setting a parent hides a widget, so this comes after it. isHidden is used because
        // isVisible is also false while the view itself is not shown.
        if (l->isHidden()) l->show();
    }
}

// Without a parent the labels belong to the pool's destructor; the next resize puts them back on a
// view.
void AxisLabelPool::takeOffScreen() {
    for (const QPointer<QLabel>& l : visibleLabels)
        if (l) {
            l->hide();
            l->setParent(nullptr);
        }
}
