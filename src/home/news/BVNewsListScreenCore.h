#pragma once

#include "base/screen/BVBaseCollectionController.h"

#include <functional>

namespace kit {
class CollectionViewDataSource;
class CollectionViewDelegate;
class ScrollView;
class ViewController;
struct ContextMenuConfiguration;
struct IndexPath;
} // namespace kit

// What the article lists and the flash list share: a collection without a bar of its own filling
// the page, on the page colour, its view model's blocking loads under the loading placeholder, its
// items sized anew when the page takes a new width, and room above the tab bar. Their scrolls go
// to the callback that the host sets.
class BVNewsListScreenCore : public BVBaseCollectionControllerCore {
    Q_OBJECT
public:
    ~BVNewsListScreenCore() override;

    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;

protected:
    explicit BVNewsListScreenCore(QObject* parent);
    // From setupUI: the list with its items' source and delegate (the screen's own, kept until
    // dropListSources), added to the page.
    void installList(kit::CollectionViewDataSource* source, kit::CollectionViewDelegate* delegate);
    // From the destructor of the screen that owns the source and delegate.
    void dropListSources();
    // A long-press menu without actions for the item at `path`, previewing the screen `preview`
    // makes; and the item a committed preview stands for (its menu's identifier), or -1.
    static kit::ContextMenuConfiguration previewMenu(kit::IndexPath path, std::function<kit::ViewController*()> preview);
    static int committedItem(const kit::ContextMenuConfiguration& menu);
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    double m_laidOutWidth = -1;
};
