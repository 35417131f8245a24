#pragma once

#include "base/screen/BaseViewController.h"
#include "home/calendar/BVCalendarDataModel.h"
#include "kit/View.h"

#include <functional>
#include <memory>
#include <optional>

class BVCalendarDetailViewModel;
class BVCalendarStateView;
class BVHomeCalendarRatingView;
class BVShareCodeView;
class BVShareLogoView;
namespace kit {
class Button;
class Label;
class ScrollView;
class StackView;
} // namespace kit

// The text of an entry's interpretation with its links reduced to their words: opening link tags,
// closing link tags and stray "</" go; other markup stays.
QString calendarDetailContent(const QString& content);

// The head of an entry's detail: title, time, bell, stars and the previous, forecast and published
// figures.
class BVCalendarDetailHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVCalendarDetailHeaderView(QWidget* parent = nullptr);
    void configure(const BVCalendarDataModel& model, qint64 nowSeconds);
    std::optional<BVCalendarDataModel> infoModel;
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* timeLabel() const { return m_time; }
    kit::Button* msgButton() const { return m_bell; }
    BVHomeCalendarRatingView* ratingView() const { return m_rating; }

private:
    kit::Label* m_title;
    kit::Label* m_time;
    kit::Button* m_bell;
    BVHomeCalendarRatingView* m_rating;
    kit::Label* m_figures[3];
};

// One calendar entry by id ("bv://calendar/detail?a=<id>"): its head with the reminder bell, its
// effect tag, the interpretation and the disclaimer. The share button captures the page between the
// logo and invitation bands and opens the poster; signed out it opens sign-in.
class BVCalendarDetailViewController : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVCalendarDetailViewController(QObject* parent = nullptr);
    ~BVCalendarDetailViewController() override;

    QString id;
    std::optional<BVCalendarDataModel> model;
    BVCalendarDetailViewModel& viewModel();
    kit::ScrollView* scrollView() const { return m_scrollView; }
    BVCalendarDetailHeaderView* headerView() const { return m_header; }
    BVCalendarStateView* stateView() const { return m_stateView; }
    kit::Label* contentLabel() const { return m_content; }
    kit::View* tagBand() const { return m_tagBand; }
    kit::View* footerLine() const { return m_footerLine; }
    kit::Button* shareButton() const { return m_shareButton; }
    void share();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::function<void()> m_layoutPage;
    void show(const BVCalendarDataModel& model);
    std::shared_ptr<BVCalendarDetailViewModel> m_viewModel;
    kit::ScrollView* m_scrollView = nullptr;
    kit::StackView* m_stack = nullptr;
    BVCalendarDetailHeaderView* m_header = nullptr;
    BVCalendarStateView* m_stateView = nullptr;
    kit::Label* m_content = nullptr;
    kit::View* m_tagBand = nullptr;
    kit::View* m_footerLine = nullptr;
    kit::Button* m_shareButton = nullptr;
    BVShareLogoView* m_logoBand = nullptr;
    BVShareCodeView* m_codeBand = nullptr;
};
