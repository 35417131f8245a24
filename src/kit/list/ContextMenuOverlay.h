#pragma once

#include "kit/View.h"

#include <QPixmap>

namespace kit {

struct ContextMenuConfiguration;

// The long-press menu of a row: the screen dims, the preview rises above the list of actions; a
// tap on an action closes the menu and runs it, a tap elsewhere only closes it.
class ContextMenuOverlay : public View {
    Q_OBJECT
public:
    static ContextMenuOverlay* show(View* root, View* source, const ContextMenuConfiguration& menu);
    void dismiss();
    // Runs the action at `index` as a tap on it would.
    void triggerAction(int index);
    void touchesBegan(const struct Touch& t) override;
    void touchesEnded(const struct Touch& t) override;

private:
    ContextMenuOverlay() = default;
    std::vector<std::function<void()>> m_handlers;
    std::vector<View*> m_rows;
};

// A picture of another view, for previews and transitions.
class SnapshotView : public View {
    Q_OBJECT
public:
    explicit SnapshotView(View* source);
    static QPixmap snapshot(View* source);

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    QPixmap m_pixmap;
};

} // namespace kit
