#pragma once

#include "kit/controller/ViewController.h"

#include <QList>
#include <QUrl>

namespace kit {
class ImageView;
class Label;
class ScrollView;
} // namespace kit

// Pictures by address, full screen on black, one page each, opening at a given page: swipe to turn
// the page, tap to close. No action button and no scroll indicators.
class BVPhotoBrowser : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVPhotoBrowser(QList<QUrl> photos = {}, int currentIndex = 0, QObject* parent = nullptr);
    ~BVPhotoBrowser() override;

    const QList<QUrl>& photos() const { return m_photos; }
    int currentIndex() const;
    void setCurrentIndex(int index);
    kit::ScrollView* scrollView() const { return m_scrollView; }
    kit::ImageView* imageView(int index) const;
    kit::Label* pageLabel() const { return m_pageLabel; }
    // Presents the browser over `from`, animated; nothing without pictures.
    static BVPhotoBrowser* present(kit::ViewController* from, const QList<QUrl>& photos, int index);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void updatePageLabel();
    QList<QUrl> m_photos;
    int m_startIndex;
    kit::ScrollView* m_scrollView = nullptr;
    QList<kit::ImageView*> m_imageViews;
    kit::Label* m_pageLabel = nullptr;
    double m_laidOutWidth = 0;
};
