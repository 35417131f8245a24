/*
 * Declares the row and the page of the announcement list. The page is data source and delegate of
 * its own table: it fills cells from `m_list` and sends loads and selections through two relays to
 * the view model, whose lists come back into `m_list`.
 */
#pragma once

#include "base/screen/BVBaseTableViewController.h"
#include "home/home/BVHomeRecords.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/PublishRelay.h"

class BVNoticeViewModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// A row of the announcement list: a red dot while unread, the title, the time and an arrow.
class BVNoticeView;

class BVNoticeCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVNoticeCell(const QString& identifier = QStringLiteral("cell"));
    // Fills in the texts and the dot only; the page sets the corners and the line, which depend on
    // the row's position.
    void configure(const BVNoticeModel& model);
    void prepareForReuse() override;
    kit::View* redDotView() const { return m_redDotView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* lineView() const { return m_lineView; }
    kit::ImageView* arrowImg() const { return m_arrowImg; }

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_arrowImg;
    kit::Label* m_titleLabel;
    kit::Label* m_timeLabel;
    kit::View* m_lineView;
    kit::View* m_redDotView;
};

// The announcements ("bv://account/system/notice"): one card of rows, a read-all button in the
// bar, a tap opening the announcement ("bv://account/notice/detail?a=<id>").
class BVNoticeViewController : public BVBaseTableViewController<BVNoticeViewModel>,
                               public kit::TableViewDataSource,
                               public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVNoticeViewController(QObject* parent = nullptr);
    ~BVNoticeViewController() override;

    const QList<BVNoticeModel>& list() const { return m_list; }
    kit::Button* rightButton() const { return m_rightButton; }

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::TableView*, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;
    void setupUI() override;
    void viewDidLayoutSubviews() override;

private:
    // This and the note below are null until `setupUI` has run.
    kit::Button* m_rightButton = nullptr;
    BVNoticeView* m_footerNote = nullptr;
    // The last list received from the view model. Row indexes in the table's calls refer to it, so
    // they may be outdated once it is replaced.
    QList<BVNoticeModel> m_list;
    // Carries the whole record, though the view model looks only at its id.
    rx::PublishRelay<BVNoticeModel> m_modelSelected;
    rx::PublishRelay<rx::Unit> m_getData;
};
