#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/View.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace kit {
class ImageView;
class Label;
class TableView;
} // namespace kit

// One titled text row of the analyst strategy detail.
struct BVStrategyDetailModel {
    QString title;
    QString subTitle;
};

// The analyst strategies' source, named in the disclaimers and the header.
namespace BVStrategyAnalysisSource {
QString providerName();
// The header's and report's chart picture on the broker's resource host, by theme (0 dark).
QUrl chartPictureUrl(int themeIndex);
} // namespace BVStrategyAnalysisSource

// The analyst strategy's header: the instrument with its period tag, the verdict, the strategy in
// a tinted box, time and source, and the chart picture. It sizes itself to the screen's width.
class BVStrategyDetailHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyDetailHeaderView(QWidget* parent = nullptr);
    kit::Label* symbolNameLabel() const { return m_symbolNameLabel; }
    kit::View* greenStateView() const { return m_greenStateView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* descriptionLabel() const { return m_descriptionLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Label* formLabel() const { return m_formLabel; }
    kit::ImageView* imageView() const { return m_imageView; }

private:
    kit::Label* m_symbolNameLabel;
    kit::View* m_greenStateView;
    kit::Label* m_titleLabel;
    kit::View* m_descriptionView;
    kit::Label* m_descriptionLabel;
    kit::Label* m_timeLabel;
    kit::Label* m_formLabel;
    kit::ImageView* m_imageView;
};

// A row: a dotted title over its wrapped text.
class BVStrategyDetailTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVStrategyDetailTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* circleView() const { return m_circleView; }
    kit::Label* disLabel() const { return m_disLabel; }

private:
    kit::Label* m_titleLabel;
    kit::View* m_circleView;
    kit::Label* m_disLabel;
};

// The disclaimer under the rows; it sets its own frame.
class BVStrategyDetailFooterView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyDetailFooterView(QWidget* parent = nullptr);
    static QString disclaimer();
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* disLabel() const { return m_disLabel; }

private:
    kit::Label* m_titleLabel;
    kit::Label* m_disLabel;
};

// The price strip of the bottom bar: instrument, change and an arrow over a hairline.
class BVStrategyDetailBottomInfoView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyDetailBottomInfoView(QWidget* parent = nullptr);
    kit::Label* leftLabel = nullptr;
    kit::ImageView* iconImageView = nullptr;
    kit::Label* rightLabel = nullptr;
    kit::View* lineView = nullptr;
};

// The bottom bar: the price strip over a sell tile and a buy tile.
class BVStrategyDetailBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyDetailBottomView(QWidget* parent = nullptr);
    BVStrategyDetailBottomInfoView* infoView() const { return m_infoView; }
    kit::View* sellView() const { return m_sellView; }
    kit::View* buyView() const { return m_buyView; }

private:
    BVStrategyDetailBottomInfoView* m_infoView;
    kit::View* m_sellView;
    kit::View* m_buyView;
};

// The analyst strategy's detail page, opened from a strategy card: the same built-in strategy
// whatever card was tapped, with no request and no view model.
class BVStrategyDetailViewController : public BaseViewController, public kit::TableViewDataSource {
    Q_OBJECT
public:
    explicit BVStrategyDetailViewController(QObject* parent = nullptr);
    ~BVStrategyDetailViewController() override;

    static QList<BVStrategyDetailModel> builtInRows();
    const QList<BVStrategyDetailModel>& data() const { return m_data; }
    BVStrategyDetailBottomView* bottomView();
    kit::TableView* showTableView();

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;

private:
    const QList<BVStrategyDetailModel> m_data;
    BVStrategyDetailBottomView* m_bottomView = nullptr;
    kit::TableView* m_showTableView = nullptr;
};
