#include "kit/list/ContextMenuOverlay.h"

#include "kit/Label.h"
#include "kit/Touch.h"
#include "kit/list/TableViewDataSource.h"

#include <QPainter>

namespace kit {

namespace {
constexpr double menuRowHeight = 44;
constexpr double menuWidth = 250;
} // namespace

QPixmap SnapshotView::snapshot(View* source) {
    if (!source) return {};
    QPixmap pm(source->size());
    pm.fill(Qt::transparent);
    source->render(&pm, QPoint(), QRegion(), QWidget::DrawChildren);
    return pm;
}

SnapshotView::SnapshotView(View* source) : m_pixmap(snapshot(source)) {
    if (source) setFrame(QRectF(QPointF(), source->frame().size()));
    setUserInteractionEnabled(false);
}

void SnapshotView::draw(QPainter& p, const QRectF& rect) {
    if (!m_pixmap.isNull()) p.drawPixmap(rect, m_pixmap, QRectF(m_pixmap.rect()));
}

ContextMenuOverlay* ContextMenuOverlay::show(View* root, View* source, const ContextMenuConfiguration& menu) {
    auto* o = new ContextMenuOverlay;
    o->setObjectName(QStringLiteral("contextMenu"));
    o->setBackgroundColor(QColor(0, 0, 0, 110));
    root->addSubview(o);
    o->setFrame(root->bounds());
    View* preview = menu.previewProvider ? menu.previewProvider() : new SnapshotView(source);
    const QRectF sourceRect = source ? source->convertRect(source->bounds(), root) : QRectF(0, 100, 300, 60);
    const double listHeight = menuRowHeight * double(menu.actions.size());
    double top = std::clamp(sourceRect.top(), 60.0, std::max(60.0, root->frame().height() - listHeight -
                                                                        preview->frame().height() - 40));
    if (preview) {
        o->addSubview(preview);
        preview->setFrame(QRectF(sourceRect.left(), top, preview->frame().width(), preview->frame().height()));
        preview->setCornerRadius(12);
        preview->setClipsToBounds(true);
        top += preview->frame().height() + 8;
    }
    auto* list = new View;
    list->setBackgroundColor(QColor(0xF2, 0xF2, 0xF2));
    list->setCornerRadius(12);
    list->setClipsToBounds(true);
    o->addSubview(list);
    list->setFrame(QRectF(std::max(16.0, sourceRect.left() + 16), top, menuWidth, listHeight));
    for (size_t i = 0; i < menu.actions.size(); ++i) {
        const auto& a = menu.actions[i];
        auto* row = new Label(a.title);
        row->setTextColor(a.destructive ? QColor(0xE5, 0x3E, 0x3E) : QColor(0x1C, 0x1C, 0x1E));
        list->addSubview(row);
        row->setFrame(QRectF(16, menuRowHeight * double(i), menuWidth - 32, menuRowHeight));
        o->m_rows.push_back(row);
        o->m_handlers.push_back(a.handler);
    }
    return o;
}

void ContextMenuOverlay::dismiss() {
    setHidden(true);
    deleteLater();
}

void ContextMenuOverlay::triggerAction(int index) {
    if (index < 0 || index >= int(m_handlers.size())) return;
    auto h = m_handlers[size_t(index)];
    dismiss();
    if (h) h();
}

void ContextMenuOverlay::touchesBegan(const Touch&) {}

void ContextMenuOverlay::touchesEnded(const Touch& t) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const QPointF p = t.location(m_rows[i]);
        if (m_rows[i]->bounds().adjusted(-16, 0, 16, 0).contains(p)) return triggerAction(int(i));
    }
    dismiss();
}

} // namespace kit

#include "moc_ContextMenuOverlay.cpp"
