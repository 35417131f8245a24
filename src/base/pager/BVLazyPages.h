#pragma once

#include <QStringList>
#include <functional>
#include <vector>

class BaseViewController;
class BVPagingListView;
namespace kit {
class View;
class ViewController;
} // namespace kit

// The pages of a paging list as child screens of `owner`, each made when first shown.
class BVLazyPages {
public:
    using Maker = std::function<kit::ViewController*(int index)>;
    BVLazyPages(kit::ViewController* owner, BVPagingListView* paging, const QStringList& titles, Maker maker);
    // Fills a screen without its own bar, on the page colour, with a paging list whose titles are
    // `fontSize` and `spacing` apart over a bar `barHeight` high.
    static BVPagingListView* fillScreen(BaseViewController& screen, double barHeight, double fontSize, double spacing);
    // The page's screen, made now when it does not exist yet.
    kit::ViewController* page(int index);
    // The page's screen when made.
    kit::ViewController* madePage(int index) const;
    int count() const { return int(m_containers.size()); }
    // Told after a page became the selected one.
    std::function<void(int index)> onSelect;

private:
    kit::ViewController* m_owner;
    Maker m_maker;
    std::vector<kit::View*> m_containers;
    std::vector<kit::ViewController*> m_pages;
};
