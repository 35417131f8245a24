#include "kit/list/SectionViews.h"

#include "kit/list/TableLayout.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"

#include <algorithm>

namespace kit {

void SectionViews::registerFactory(const QString& identifier, std::function<TableViewHeaderFooterView*()> make) {
    m_factories[identifier] = std::move(make);
}

TableViewHeaderFooterView* SectionViews::dequeue(const QString& identifier) {
    auto& list = m_waiting[identifier];
    if (!list.empty()) {
        auto* v = list.back();
        list.pop_back();
        v->prepareForReuse();
        return v;
    }
    const auto f = m_factories.find(identifier);
    return f == m_factories.end() ? nullptr : f->second();
}

void SectionViews::layout(TableView* table, TableViewDelegate* delegate, const TableLayout& layout, TableStyle style,
                          const QRectF& vis) {
    const double width = table->frame().width();
    const double pinTop = vis.top() + table->adjustedContentInset().top;
    for (int s = 0; s < layout.sectionCount(); ++s) {
        const TableLayout::Section& sec = layout.section(s);
        if (sec.headerHeight > 0 && sec.top < vis.bottom() && sec.bottom() > vis.top()) {
            if (View* v = viewFor(table, delegate, s, true)) {
                double y = sec.top;
                if (style == TableStyle::Plain)
                    y = std::clamp(pinTop, sec.top, std::max(sec.top, sec.bottom() - sec.footerHeight - sec.headerHeight));
                v->setFrame(QRectF(0, y, width, sec.headerHeight));
                table->bringSubviewToFront(v);
            }
        } else {
            drop(m_headers, s);
        }
        const double fy = sec.rowsTop + sec.rowsHeight();
        if (sec.footerHeight > 0 && fy < vis.bottom() && fy + sec.footerHeight > vis.top()) {
            if (View* v = viewFor(table, delegate, s, false)) v->setFrame(QRectF(0, fy, width, sec.footerHeight));
        } else {
            drop(m_footers, s);
        }
    }
}

View* SectionViews::header(int section) const {
    const auto it = m_headers.find(section);
    return it == m_headers.end() ? nullptr : it->second.data();
}

void SectionViews::clear() {
    for (auto& [s, v] : Shown(m_headers)) drop(m_headers, s);
    for (auto& [s, v] : Shown(m_footers)) drop(m_footers, s);
}

View* SectionViews::viewFor(TableView* table, TableViewDelegate* delegate, int s, bool header) {
    Shown& shown = header ? m_headers : m_footers;
    if (const auto it = shown.find(s); it != shown.end() && it->second) return it->second;
    if (!delegate) return nullptr;
    View* v = header ? delegate->viewForHeader(table, s) : delegate->viewForFooter(table, s);
    if (!v) return nullptr;
    shown[s] = v;
    if (v->superview() != table) table->addSubview(v);
    v->setHidden(false);
    return v;
}

void SectionViews::drop(Shown& shown, int s) {
    const auto it = shown.find(s);
    if (it == shown.end()) return;
    if (View* v = it->second) {
        v->setHidden(true);
        if (auto* hf = qobject_cast<TableViewHeaderFooterView*>(v); hf && !hf->reuseIdentifier().isEmpty()) {
            auto& list = m_waiting[hf->reuseIdentifier()];
            if (std::find(list.begin(), list.end(), hf) == list.end()) list.push_back(hf);
        }
    }
    shown.erase(it);
}

} // namespace kit
