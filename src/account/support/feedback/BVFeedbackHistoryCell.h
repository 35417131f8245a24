#pragma once

#include "account/support/feedback/BVFeedbackHistoryModel.h"
#include "kit/collection/CollectionViewCell.h"

#include <QStringList>
#include <memory>

namespace kit {
class CollectionView;
class ImageView;
class Label;
class View;
} // namespace kit

// What the history screen answers to a tap on a card's bottom strip.
class BVFeedbackHistoryDelegate {
public:
    virtual ~BVFeedbackHistoryDelegate() = default;
    virtual void didTapToggle(int index) = 0;
};

// One suggestion as a card: its text, and expanded the reply (or "待处理" in red while there is
// none); along the bottom the expand or collapse strip with the sending time. A tap on the strip
// asks the screen to flip the card (its tag is the item's index).
class BVFeedbackHistoryCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVFeedbackHistoryCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVFeedbackHistoryCell() override;

    BVFeedbackHistoryDelegate* delegate = nullptr;
    int tag = -1;

    virtual void configure(const BVFeedbackHistoryModel& model);
    void tapGestAction();

    kit::Label* contentLabel() const { return m_contentLabel; }
    kit::Label* deLabel() const { return m_deLabel; }
    kit::Label* revertLabel() const { return m_revertLabel; }
    kit::Label* stateLabel() const { return m_stateLabel; }
    kit::ImageView* stateImageView() const { return m_stateImageView; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::View* tapView() const { return m_tapView; }

    void layoutSubviews() override;

protected:
    // The top of the reply block: below the text, or below the picture strip.
    virtual double replyTop(double contentBottom) const;

private:
    kit::Label* m_contentLabel;
    kit::Label* m_deLabel;
    kit::Label* m_revertLabel;
    kit::View* m_lineView;
    kit::Label* m_stateLabel;
    kit::ImageView* m_stateImageView;
    kit::Label* m_timeLabel;
    kit::View* m_tapView;
};

// The card of a suggestion with pictures: expanded, a strip of thumbnails between the text and the
// reply; a tap on a thumbnail opens all the pictures in the photo browser at that one.
class BVFeedbackHistoryInImageCell : public BVFeedbackHistoryCell {
    Q_OBJECT
public:
    explicit BVFeedbackHistoryInImageCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVFeedbackHistoryInImageCell() override;

    void configure(const BVFeedbackHistoryModel& model) override;
    const QStringList& urls() const { return m_urls; }
    kit::CollectionView* showCollectionView() const { return m_showCollectionView; }
    // Opens the browser at thumbnail `index` over the screen that shows the card.
    void openPicture(int index);

    void layoutSubviews() override;

protected:
    double replyTop(double contentBottom) const override;

private:
    struct Strip;
    QStringList m_urls;
    kit::CollectionView* m_showCollectionView;
    std::unique_ptr<Strip> m_strip;
};
