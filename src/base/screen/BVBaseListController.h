#pragma once

#include "base/screen/BVListState.h"
#include "base/screen/BaseViewController.h"
#include "kit/empty/EmptyState.h"
#include "rx/BehaviorRelay.h"
#include "rx/Error.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"
#include "sys/Reachability.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>

class BVBaseViewModel;
class BVRefreshFooter;
class BVRefreshViewModel;
namespace kit {
class RefreshHeader;
class ScrollView;
} // namespace kit

// What the table and collection list screens share: a list with the app's pull-to-refresh header
// and load-more footer wired to a paged view model, and an empty state that follows the view
// model's loading and errors (see listState). A failure held by the screen is cleared by a retry
// from the empty state, and also when a later load starts, so that a list whose reload succeeds
// with no items shows the empty state rather than the old failure. The empty state lets the list
// scroll, so an empty list can always be pulled to refresh.
//
// viewDidLoad: the base frame, the page colour, setupUI() (where a subclass adds the list, and may
// drop the header or the footer with setRefreshHeader(nullptr) / setRefreshFooter(nullptr)), then
// the bindings of header, footer, loading and empty-state taps.
class BVBaseListController : public BaseViewController,
                             protected kit::EmptyStateSource,
                             protected kit::EmptyStateDelegate {
    Q_OBJECT
public:
    using Connection = sys::Reachability::Connection;
    // What table and collection screens set differently.
    struct Defaults {
        QString noConnectionTitle;
        QString noConnectionImageDark, noConnectionImageLight;
        double imageTitleSpacing; // design points
    };
    ~BVBaseListController() override;

    // Nothing in the app updates the connection; the empty state reads it.
    rx::BehaviorRelay<Connection> reachabilityConnection{Connection::WiFi};
    rx::BehaviorRelay<bool> isLoading{false};
    // The view model's latest error, until a retry or the next load.
    rx::BehaviorRelay<std::optional<rx::Error>> isError{std::nullopt};
    rx::PublishSubject<rx::Unit> didTapEmptyView;
    // The screen's reload request; subclasses hand it to their view model's input.
    rx::PublishSubject<rx::Unit> reloadTrigger;

    // Texts and image names of the empty state; images are chosen by the theme at creation.
    virtual QString emptyDataSetTitle() const { return m_emptyDataSetTitle; }
    void setEmptyDataSetTitle(const QString& title) { m_emptyDataSetTitle = title; }
    virtual QString emptyDataSetImage() const { return m_emptyDataSetImage; }
    void setEmptyDataSetImage(const QString& name) { m_emptyDataSetImage = name; }
    virtual QString noConnectionTitle() const { return m_noConnectionTitle; }
    virtual QString noConnectionImage() const { return m_noConnectionImage; }
    virtual double emptyOffset() const { return m_emptyOffset; }
    void setEmptyOffset(double offset) { m_emptyOffset = offset; }

    kit::RefreshHeader* refreshHeader() const;
    BVRefreshFooter* refreshFooter() const;
    // Replaces (null: removes) the list's header or footer; before viewDidLoad binds them.
    void setRefreshHeader(kit::RefreshHeader* header);
    void setRefreshFooter(BVRefreshFooter* footer);

    // While true, a failure hides the footer.
    virtual bool isLoadingSkeleton() const { return false; }

    BVListState listState();
    // The list's empty state (the list is made if needed).
    kit::EmptyState* emptyState();

protected:
    BVBaseListController(const Defaults& defaults, QObject* parent);

    void viewDidLoad() override;
    // Subclasses add the list to the view, register cells and set the list's own options.
    virtual void setupUI() {}
    virtual kit::ScrollView* listView() = 0;
    virtual int itemCount() = 0;
    virtual BVRefreshViewModel& refreshViewModel() = 0;

    // For the list's maker: header, footer, empty state and the bottom inset above the tab bar.
    void prepareList(kit::ScrollView* list);
    // For the view model's maker: loading into isLoading, errors into isError.
    void followViewModel(BVRefreshViewModel& viewModel);
    // Ends every subscription of the screen's own bag.
    void endSubscriptions();
    // The view model registered under the type's name (BVClassRegistry), or none.
    static std::shared_ptr<BVBaseViewModel> registeredViewModel(const std::type_info& viewModelType);

    // The empty state's answers.
    kit::AttributedText emptyTitle(kit::ScrollView*) override;
    kit::Image emptyImage(kit::ScrollView*) override;
    double emptyVerticalOffset(kit::ScrollView*) override { return emptyOffset(); }
    double emptySpacing(kit::ScrollView*) override;
    bool emptyStateShouldDisplay(kit::ScrollView*) override { return !isLoading.value(); }
    bool emptyStateAllowsScroll(kit::ScrollView*) override { return true; }
    void emptyStateTapped(kit::ScrollView*, kit::View*) override;
    bool showsFailure() const;

private:
    QString m_emptyDataSetTitle;
    QString m_emptyDataSetImage;
    QString m_noConnectionTitle;
    QString m_noConnectionImage;
    double m_emptyOffset;
    double m_spacing;
    QPointer<kit::RefreshHeader> m_header;
    QPointer<BVRefreshFooter> m_footer;
    QPointer<kit::ScrollView> m_list;
};

// A list screen of kind Core with a paged view model of type VM, made on first use with its plain
// constructor and kept for the screen's life. As with BVBaseViewController, a screen's header may
// name VM by a forward declaration only.
template <class Core, class VM>
class BVPagedListScreen : public Core {
public:
    using Core::Core;
    // The screen stops listening before its view model goes: what the view model sends as its
    // requests end never reaches a screen that is being taken apart.
    ~BVPagedListScreen() override { this->endSubscriptions(); }

    // Made on first use: the one registered under VM's type name when there is one (tests hand in
    // their fakes so), else VM itself.
    VM& viewModel() {
        if (!m_viewModel) {
            m_viewModel = std::dynamic_pointer_cast<VM>(this->registeredViewModel(typeid(VM)));
            if (!m_viewModel) m_viewModel = std::make_shared<VM>();
            this->followViewModel(*m_viewModel);
        }
        return *m_viewModel;
    }

    // A view model made elsewhere (with other services), before the screen first uses its own.
    void setViewModel(std::shared_ptr<VM> viewModel) {
        if (m_viewModel) return;
        m_viewModel = std::move(viewModel);
        this->followViewModel(*m_viewModel);
    }

protected:
    BVRefreshViewModel& refreshViewModel() override {
        static_assert(std::is_base_of_v<BVRefreshViewModel, VM>, "a list screen's view model is a BVRefreshViewModel");
        return viewModel();
    }

private:
    std::shared_ptr<VM> m_viewModel;
};
