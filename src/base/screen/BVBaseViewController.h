#pragma once

#include "base/screen/BaseViewController.h"

#include <QPointer>
#include <memory>
#include <type_traits>
#include <typeinfo>

class BVBaseViewModel;
class BVErrorView;

// What every screen with a view model shares, whatever the model's type: the frame of the base
// screen plus the error view under the bar, whose retry reaches the view model's reloadTrigger.
class BVBaseViewControllerCore : public BaseViewController {
    Q_OBJECT
public:
    explicit BVBaseViewControllerCore(QObject* parent = nullptr);
    ~BVBaseViewControllerCore() override;

    // Made on first use, hidden. Retry taps pass at most one per reloadThrottleMs (the last tap
    // of a burst at the window's end): each hides the view and fires the view model's
    // reloadTrigger. Making it makes the view model too.
    BVErrorView* errorView();
    static constexpr int reloadThrottleMs = 500;
    // Binds the view model's load to the inline cover, its blocking work to the overlay and its
    // errors to the error view, for the life of the screen (bindLoadingViews).
    void bindLoadingAndErrorViews();
    // Only the errors to the error view, for a screen that shows its loads in its own way.
    void bindErrorView();

protected:
    // The error view covers the content below the bar, at least 200 high.
    void viewDidLoad() override;
    virtual BVBaseViewModel& baseViewModel() = 0;
    // The view model registered under the type's name (BVClassRegistry), or none.
    static std::shared_ptr<BVBaseViewModel> registeredViewModel(const std::type_info& viewModelType);

private:
    QPointer<BVErrorView> m_errorView;
};

// The base of screens with a view model of type VM. The view model is made on first use: the
// factory registered under VM's type name when it makes a VM (or a subclass), else VM itself;
// it lives as long as the screen. The base binds none of its outputs: each screen does.
//
// A screen's header may name VM by a forward declaration only: what needs the whole type is in
// functions, which compile where the screen's source includes the view model's header.
template <class VM>
class BVBaseViewController : public BVBaseViewControllerCore {
public:
    using BVBaseViewControllerCore::BVBaseViewControllerCore;

    VM& viewModel() { return *viewModelPointer(); }
    const std::shared_ptr<VM>& viewModelPointer() {
        if (!m_viewModel) m_viewModel = makeViewModel();
        return m_viewModel;
    }
    void setViewModel(std::shared_ptr<VM> viewModel) { m_viewModel = std::move(viewModel); }

    static std::shared_ptr<VM> makeViewModel() {
        if (auto made = std::dynamic_pointer_cast<VM>(registeredViewModel(typeid(VM))))
            return made;
        if constexpr (std::is_default_constructible_v<VM>) return std::make_shared<VM>();
        else static_assert(std::is_default_constructible_v<VM>, "register a factory for view models built with services");
    }

protected:
    BVBaseViewModel& baseViewModel() override {
        static_assert(std::is_base_of_v<BVBaseViewModel, VM>, "a screen's view model derives from BVBaseViewModel");
        return viewModel();
    }

private:
    std::shared_ptr<VM> m_viewModel;
};
