#pragma once

#include "base/screen/BVBaseTableViewController.h"
#include "home/news/BVHomeBreakingViewModel.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishRelay.h"

#include <memory>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
class ShapeView;
} // namespace kit

// A dashed vertical line along the view's leading edge, the timeline of the flash list.
class DashedLineLayerView : public kit::View {
    Q_OBJECT
public:
    explicit DashedLineLayerView(QWidget* parent = nullptr);
    kit::ShapeView* shapeLayer() const { return m_shape; }

protected:
    void layoutSubviews() override;

private:
    kit::ShapeView* m_shape;
};

// A flash-news row: the time, a circle on the timeline and the item's text, in the accent colour
// when the item is important.
class BVHomeBreakingCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVHomeBreakingCell(const QString& identifier = QStringLiteral("cell"));
    void configure(const BVHomeBreakingModel& model);
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Label* titleLabel() const { return m_titleLabel; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_timeLabel;
    kit::View* m_circleView;
    DashedLineLayerView* m_lineView;
    kit::Label* m_titleLabel;
    bool m_important = false;
};

// The list's pinned header: "今天" and the "只看重要" switch, the top of the card the rows close.
// A tap on the switch turns it over and sends its state to `importantRelay`: on, the label and icon
// in the accent colour at full opacity; off, in the text colour at half.
class BVHomeBreakingHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeBreakingHeaderView(QWidget* parent = nullptr);
    rx::BehaviorRelay<bool> importantRelay{false};
    kit::View* bgView() const { return m_bgView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* importantButton() const { return m_importantButton; }
    kit::Label* importantLabel() const { return m_importantLabel; }
    kit::ImageView* importantImageView() const { return m_importantImageView; }
    void importantButtonAction();

protected:
    void layoutSubviews() override;

private:
    void restyle();
    kit::View* m_bgView;
    kit::Label* m_titleLabel;
    kit::Button* m_importantButton;
    kit::Label* m_importantLabel;
    kit::ImageView* m_importantImageView;
};

// The flash-news list: a tap opens the item's detail with its commentary; a long press previews that
// detail, and committing the preview opens it.
class BVHomeBreakingViewController : public BVBaseTableViewController<BVHomeBreakingViewModel>,
                                     public kit::TableViewDataSource,
                                     public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVHomeBreakingViewController(QObject* parent = nullptr);
    ~BVHomeBreakingViewController() override;

    const QList<BVHomeBreakingModel>& list() const { return m_list; }
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForHeader(kit::TableView*, int section) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    BVHomeBreakingHeaderView* headerView() const { return m_header; }
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::TableView*, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;
    void setupUI() override;
    void viewDidLayoutSubviews() override;

private:
    void openDetail(int row);
    QList<BVHomeBreakingModel> m_list;
    rx::PublishRelay<rx::Unit> m_getData;
    rx::BehaviorRelay<bool> m_importantRelay{false};
    BVHomeBreakingHeaderView* m_header = nullptr;
};
