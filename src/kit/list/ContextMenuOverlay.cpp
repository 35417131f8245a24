/*
 * Shows a long-press menu over a root view, with a preview near the source row and the actions
 * below it. show() builds the whole overlay and leaves it as a child of the root, where find() can
 * reach it. A touch that ends on a row runs its handler, one on the preview commits it, and one
 * elsewhere only closes the menu. All three go through dismiss(), whose flag keeps the menu from
 * acting again while it waits to be deleted.
 */
#include "kit/list/ContextMenuOverlay.h"

#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/Touch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/controller/ViewController.h"
#include "kit/list/ContextMenu.h"
#include "kit/theme/Theme.h"

#include <QPainter>

namespace kit {

// A picture of another view, for previews and transitions.
class SnapshotView : public View {
    Q_OBJECT
public:
    explicit SnapshotView(View* source);
    static QPixmap snapshot(View* source);

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    // Taken once in the constructor, so later changes to the source view do not show here.
    QPixmap m_pixmap;
};

namespace {
constexpr double menuRowHeight = 44;
constexpr double menuWidth = 250;
} // namespace

QPixmap SnapshotView::snapshot(View* source) {
    // A null source gives a null pixmap, which draw() skips.
    if (!source) return {};
    QPixmap pm(source->size());
    // A new pixmap has undefined contents, and rendering only the widget and its children paints
    // no window background, so uncovered parts must be cleared first.
    pm.fill(Qt::transparent);
    source->render(&pm, QPoint(), QRegion(), QWidget::DrawChildren);
    return pm;
}

SnapshotView::SnapshotView(View* source) : m_pixmap(snapshot(source)) {
    if (source) setFrame(QRectF(QPointF(), source->frame().size()));
    // Touches on the picture are left to the overlay, which decides what they mean.
    setUserInteractionEnabled(false);
}

void SnapshotView::draw(QPainter& p, const QRectF& rect) {
    if (!m_pixmap.isNull()) p.drawPixmap(rect, m_pixmap, QRectF(m_pixmap.rect()));
}

ContextMenuOverlay::ContextMenuOverlay() : m_menu(std::make_unique<ContextMenuConfiguration>()) {}

// A screen shown as the preview goes with the menu (its view is one of the menu's subviews).
ContextMenuOverlay::~ContextMenuOverlay() { delete m_previewController.data(); }

// Builds the overlay from the back to the front: dimmed background, preview, then action list. The
// returned overlay deletes itself after dismissal, so callers should not keep the pointer beyond
// that.
ContextMenuOverlay* ContextMenuOverlay::show(View* root, View* source, const ContextMenuConfiguration& menu,
                                             std::function<void(const ContextMenuConfiguration&)> onCommit) {
    // A root holds one open menu at a time.
    if (auto* open = find(root)) open->dismiss();
    auto* o = new ContextMenuOverlay;
    o->setObjectName(QStringLiteral("contextMenu"));
    o->setBackgroundColor(QColor(0, 0, 0, 110));
    root->addSubview(o);
    o->setFrame(root->bounds());
    *o->m_menu = menu;
    o->m_onCommit = std::move(onCommit);
    View* preview = nullptr;
    if (menu.previewController) {
        if (ViewController* vc = menu.previewController()) {
            o->m_previewController = vc;
            preview = vc->view();
            // A root of 390 by 844 gives a default preview about 358 by 563; neither side of the
            // default falls below 100.
            const QSizeF size = menu.previewSize.value_or(
                QSizeF(std::max(100.0, root->frame().width() - 32), std::max(100.0, root->frame().height() * 2 / 3)));
            preview->setFrame(QRectF(QPointF(), size));
            preview->setUserInteractionEnabled(false); // a tap on it commits the preview
        }
    }
    if (!preview) preview = menu.previewProvider ? menu.previewProvider() : new SnapshotView(source);
    o->m_preview = preview;
    // Without a source, a fixed place near the top left stands in for the row.
    QRectF sourceRect = source ? source->convertRect(source->bounds(), root) : QRectF(0, 100, 300, 60);
    // A screen preview is centred across the root instead of following the row's left edge.
    if (o->m_previewController) sourceRect.moveLeft((root->frame().width() - preview->frame().width()) / 2);
    const double listHeight = menuRowHeight * double(menu.actions.size());
    // Keeps the preview at least 60 from the top and, where there is room, the whole menu above
    // the bottom. In a root 800 high with a preview of 60 and three actions (132), the top may be
    // at most 800 - 132 - 60 - 40 = 568. The inner max keeps the upper bound from falling below
    // 60, as std::clamp requires.
    double top = std::clamp(sourceRect.top(), 60.0, std::max(60.0, root->frame().height() - listHeight -
                                                                        preview->frame().height() - 40));
    if (preview) {
        o->addSubview(preview);
        preview->setFrame(QRectF(sourceRect.left(), top, preview->frame().width(), preview->frame().height()));
        preview->setCornerRadius(12);
        preview->setClipsToBounds(true);
        top += preview->frame().height() + 8;
        if (o->m_previewController) {
            // The appearance begins and ends in one go; dismiss() sends the matching pair when the
            // menu closes.
            o->m_previewController->beginAppearanceTransition(true, false);
            o->m_previewController->endAppearanceTransition();
        }
    }
    auto* list = new View;
    o->m_list = list;
    list->setCornerRadius(12);
    list->setClipsToBounds(true);
    o->addSubview(list);
    // Indented 16 from the preview's left edge, and never closer than 16 to the root's.
    list->setFrame(QRectF(std::max(16.0, sourceRect.left() + 16), top, menuWidth, listHeight));
    for (size_t i = 0; i < menu.actions.size(); ++i) {
        const auto& a = menu.actions[i];
        auto* row = new Label(a.title);
        list->addSubview(row);
        // The symbol stands at the trailing end: on the left in a right-to-left layout.
        const bool rightToLeft = list->layoutDirection() == Qt::RightToLeft;
        const double symbol = a.image.isEmpty() ? 0 : 20;
        // A symbol of 20 and a gap of 8 take 28 from the title, leaving 250 - 32 - 28 = 190
        // instead of 218. Right to left, the title starts at 44 and the symbol at 16; left to
        // right, they start at 16 and 214.
        const double room = symbol ? symbol + 8 : 0;
        row->setFrame(QRectF(16 + (rightToLeft ? room : 0), menuRowHeight * double(i), menuWidth - 32 - room, menuRowHeight));
        ImageView* icon = nullptr;
        if (!a.image.isEmpty()) {
            // Template rendering lets applyLook() colour the symbol like the title through the
            // tint.
            icon = new ImageView(Image::named(a.image).withRenderingMode(Image::RenderingMode::Template));
            icon->setContentMode(ContentMode::ScaleAspectFit);
            icon->setUserInteractionEnabled(false);
            list->addSubview(icon);
            icon->setFrame(QRectF(rightToLeft ? 16 : menuWidth - 16 - symbol, menuRowHeight * double(i) + (menuRowHeight - symbol) / 2, symbol, symbol));
        }
        // The three lists share the action's index, so a row without a symbol still adds a null
        // image.
        o->m_rows.push_back(row);
        o->m_images.push_back(icon);
        o->m_handlers.push_back(a.handler);
    }
    // The menu is drawn in the look of the theme in force, as the system draws its own, and takes
    // the new one when the theme switches while it is open.
    Theme::bind(o, QStringLiteral("menuLook"), [o](int index) { o->applyLook(colors::menuLook(index == 0)); });
    return o;
}

void ContextMenuOverlay::applyLook(const colors::MenuLook& look) {
    m_list->setBackgroundColor(look.card);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // Rows were made in the order of the actions, so one index serves both.
        const QColor colour = m_menu->actions[i].destructive ? look.destructive : look.text;
        m_rows[i]->setTextColor(colour);
        if (m_images[i]) m_images[i]->setTintColor(colour);
    }
}

void ContextMenuOverlay::dismiss() {
    if (m_dismissed) return;
    m_dismissed = true;
    if (m_previewController && m_previewController->isOnScreen()) {
        m_previewController->beginAppearanceTransition(false, false);
        m_previewController->endAppearanceTransition();
    }
    // Hidden at once, but deleted later: dismiss() can be called from this overlay's own touch
    // handling, which is still running.
    setHidden(true);
    deleteLater();
}

void ContextMenuOverlay::commitPreview() {
    if (m_dismissed) return;
    // Copied before closing because the callbacks run after dismiss() and may take down the view
    // tree that holds this overlay.
    const ContextMenuConfiguration menu = *m_menu;
    auto onCommit = m_onCommit;
    dismiss();
    if (onCommit) onCommit(menu);
    if (menu.commit) menu.commit();
}

// Null means either an index out of range or an action without a symbol.
ImageView* ContextMenuOverlay::actionImageView(int index) const {
    return index >= 0 && index < int(m_images.size()) ? m_images[size_t(index)] : nullptr;
}

const ContextMenuConfiguration& ContextMenuOverlay::configuration() const { return *m_menu; }

View* ContextMenuOverlay::previewView() const { return m_preview; }

ViewController* ContextMenuOverlay::previewController() const { return m_previewController.data(); }

ContextMenuOverlay* ContextMenuOverlay::find(View* root) {
    if (!root) return nullptr;
    // A dismissed overlay stays a child of the root until it is deleted, so it has to be passed
    // over here.
    for (auto* o : root->findChildren<ContextMenuOverlay*>(Qt::FindDirectChildrenOnly))
        if (!o->m_dismissed) return o;
    return nullptr;
}

void ContextMenuOverlay::triggerAction(int index) {
    if (m_dismissed || index < 0 || index >= int(m_handlers.size())) return;
    // The handler is copied and the menu closed before it runs, so a handler that opens another
    // menu does not find this one still open.
    auto h = m_handlers[size_t(index)];
    dismiss();
    if (h) h();
}

// A press alone does nothing; the choice is made where the touch ends.
void ContextMenuOverlay::touchesBegan(const Touch&) {}

void ContextMenuOverlay::touchesEnded(const Touch& t) {
    // A row answers across the whole width of the list, its symbol included.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        View* list = m_rows[i]->superview();
        if (!list) continue;
        // The band is in the list's coordinates, with the label's height but the list's full
        // width. QRectF::contains includes the edges, so a touch at exactly 44 goes to the first
        // row, which is tested before the second.
        const QRectF band(0, m_rows[i]->frame().top(), list->bounds().width(), m_rows[i]->frame().height());
        if (band.contains(t.location(list))) return triggerAction(int(i));
    }
    // Tested in the preview's own coordinates, and only after no row has taken the touch.
    if (m_preview && m_preview->bounds().contains(t.location(m_preview))) return commitPreview();
    dismiss();
}

} // namespace kit

#include "moc_ContextMenuOverlay.cpp"
#include "ContextMenuOverlay.moc"
