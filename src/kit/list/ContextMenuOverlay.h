#pragma once

#include "kit/View.h"

#include <QPixmap>
#include <QPointer>
#include <memory>

namespace kit {

struct ContextMenuConfiguration;

class ImageView;
class Label;
class ViewController;
namespace colors {
struct MenuLook;
}

// The long-press menu of a row: the screen dims, the preview rises above the list of actions; a
// tap on an action closes the menu and runs it, a tap on the preview closes it and commits the
// preview (`onCommit`, then the configuration's `commit`), a tap elsewhere only closes it.
class ContextMenuOverlay : public View {
    Q_OBJECT
public:
    static ContextMenuOverlay* show(View* root, View* source, const ContextMenuConfiguration& menu,
                                    std::function<void(const ContextMenuConfiguration&)> onCommit = {});
    ~ContextMenuOverlay() override;
    void dismiss();
    // Runs the action at `index` as a tap on it would.
    void triggerAction(int index);
    // Commits the preview as a tap on it would.
    void commitPreview();
    const ContextMenuConfiguration& configuration() const;
    View* previewView() const;
    // The screen shown as the preview, while the menu is open.
    ViewController* previewController() const;
    // The symbol of the action at `index`, or none.
    ImageView* actionImageView(int index) const;
    // The open menu over `root`, if any.
    static ContextMenuOverlay* find(View* root);
    void touchesBegan(const struct Touch& t) override;
    void touchesEnded(const struct Touch& t) override;

private:
    ContextMenuOverlay();
    void applyLook(const colors::MenuLook& look);
    std::vector<std::function<void()>> m_handlers;
    View* m_list = nullptr;
    std::vector<Label*> m_rows;
    std::vector<ImageView*> m_images;
    std::unique_ptr<ContextMenuConfiguration> m_menu;
    std::function<void(const ContextMenuConfiguration&)> m_onCommit;
    View* m_preview = nullptr;
    QPointer<ViewController> m_previewController;
    bool m_dismissed = false;
};

} // namespace kit
