/*
 * Declares the detail page of one ended strategy, which takes its id as a property and builds its
 * views when it loads.
 */
#pragma once

#include "base/screen/BVBaseViewController.h"

class BVAIStrategyOverDetailViewModel;
namespace kit {
class ScrollView;
}
class BVAIStrategyOverDetailTopView;
class BVAIStrategyOverDetailFooterView;
class BVStrategyDetailScroll;

// An ended strategy ("bv://trade/ai/strategy/over/detail?a=<id>"): its card with the pattern chart
// and outcome over the analysis footer, loaded once and again on every retry.
class BVAIStrategyOverDetailViewController : public BVBaseViewController<BVAIStrategyOverDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId)
public:
    explicit BVAIStrategyOverDetailViewController(QObject* parent = nullptr);
    ~BVAIStrategyOverDetailViewController() override;

    QString id() const { return m_id; }
    // Only stores the id and starts no request; set it before the view loads, when bindViewModel()
    // copies it.
    void setId(const QString& id) { m_id = id; }
    kit::ScrollView* bgScrollView() const;
    BVAIStrategyOverDetailTopView* topView() const { return m_topView; }
    BVAIStrategyOverDetailFooterView* footerView() const { return m_footerView; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();
    QString m_id;
    // Points to a forward-declared type, so the destructor is defined in the source file, where
    // the type is complete.
    std::unique_ptr<BVStrategyDetailScroll> m_stack;
    // This and the footer stay null until setupUI() adds them to the stack's content.
    BVAIStrategyOverDetailTopView* m_topView = nullptr;
    BVAIStrategyOverDetailFooterView* m_footerView = nullptr;
};
