#pragma once

#include "base/screen/BVBaseViewController.h"
#include "home/news/BVHomeBreakingDetailViewModel.h"
#include "home/news/BVHomeNewsModel.h"

#include <memory>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
class ScrollView;
} // namespace kit

// One flash-news item, scrolling as one table row under its header: the item's text and time, the
// assistant's avatar with its greeting, then a card with the commentary typed out one grapheme at a
// time over the note that it is machine-written. The card is sized for the whole commentary before
// it types.
class BVHomeBreakingDetailViewController : public BVBaseViewController<BVHomeBreakingDetailViewModel> {
    Q_OBJECT
public:
    explicit BVHomeBreakingDetailViewController(QObject* parent = nullptr);
    ~BVHomeBreakingDetailViewController() override;

    std::optional<BVHomeBreakingModel> model;
    QString aiNarrate() const { return m_aiNarrate; }
    kit::ScrollView* showTableView() const { return m_scroll; }
    kit::Label* titleLabel() const { return m_summaryLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::ImageView* avatarImageView() const { return m_avatar; }
    kit::Label* assistantLabel() const { return m_assistantLabel; }
    kit::View* cardView() const { return m_card; }
    kit::Label* narrateLabel() const { return m_narrateLabel; }
    kit::Label* disclaimerLabel() const { return m_disclaimerLabel; }
    kit::Button* shareButton() const { return m_shareButton; }
    // The row's height for a commentary on a screen `width` wide: the note's and the commentary's
    // wrapped heights, their margins and the bottom safe area.
    static double rowHeight(const QString& narrate, double width);
    // Signed in: the poster of the item with the commentary as far as it has arrived; else sign-in.
    void shareButtonAction();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::ScrollView* m_scroll = nullptr;
    kit::Label* m_summaryLabel = nullptr;
    kit::Label* m_timeLabel = nullptr;
    kit::ImageView* m_avatar = nullptr;
    kit::Label* m_assistantLabel = nullptr;
    kit::ImageView* m_arrow = nullptr;
    kit::View* m_card = nullptr;
    kit::Label* m_narrateLabel = nullptr;
    kit::Label* m_disclaimerLabel = nullptr;
    kit::Button* m_shareButton = nullptr;
    QString m_aiNarrate;
    std::unique_ptr<BVTypewriter> m_typewriter;
};
