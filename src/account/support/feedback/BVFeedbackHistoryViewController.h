#pragma once

#include "account/support/feedback/BVFeedbackHistoryCell.h"
#include "base/screen/BVBaseCollectionController.h"
#include "rx/PublishSubject.h"

class BVFeedbackHistoryViewModel;

// "历史建议": the user's suggestions as cards, with pull to refresh and load-more; a tap on a card's
// bottom strip expands or collapses it.
class BVFeedbackHistoryViewController : public BVBaseCollectionController<BVFeedbackHistoryViewModel>, public BVFeedbackHistoryDelegate {
    Q_OBJECT
public:
    explicit BVFeedbackHistoryViewController(QObject* parent = nullptr);
    ~BVFeedbackHistoryViewController() override;

    const QList<BVFeedbackHistoryModel>& list() const;
    bool isTogglingState() const;
    void didTapToggle(int index) override;
    // A card's size for the current screen width.
    static QSizeF itemSize(const BVFeedbackHistoryModel& model);
    // Takes a list the view model emitted: a flip reconfigures the flipped card, anything else reloads.
    void applyList(const QList<BVFeedbackHistoryModel>& list);

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
