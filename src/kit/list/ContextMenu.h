#pragma once

#include <QSizeF>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace kit {

class View;
class ViewController;

// One action of a long-press menu.
struct ContextMenuAction {
    QString title;
    bool destructive = false;
    std::function<void()> handler;
    // The name of the symbol at the row's trailing end, drawn in the title's colour; none when empty.
    QString image;
};

// A long-press menu: an identifier the list hands back when the preview is committed (usually
// the row's index path, as a QVariant of kit::IndexPath), the preview above the actions, and the
// actions. The preview is a screen when `previewController` is set (the menu owns it and lets it
// go on dismissal), else the view of `previewProvider`, else a copy of the row. A tap on the
// preview commits it: the menu closes, then the list's delegate hears `willPerformPreviewAction`
// and `commit` runs, in that order.
struct ContextMenuConfiguration {
    QVariant identifier;
    std::function<View*()> previewProvider;
    std::function<ViewController*()> previewController;
    // The size of a screen preview; by default the width of the list less margins, two thirds of its height.
    std::optional<QSizeF> previewSize;
    std::vector<ContextMenuAction> actions;
    std::function<void()> commit;
};

} // namespace kit
