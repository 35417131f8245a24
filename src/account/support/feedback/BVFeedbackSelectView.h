#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"
#include "rx/BehaviorRelay.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <memory>

namespace kit {
class CollectionView;
class ImageView;
class Label;
} // namespace kit

// The large upload button of an empty picture area: an icon, "上传图片(选填)" and the counter.
class BVFeedbackAddView : public kit::Button {
    Q_OBJECT
public:
    explicit BVFeedbackAddView(QWidget* parent = nullptr);
    kit::ImageView* topImageView() const { return m_topImageView; }
    kit::Label* topLabel() const { return m_topLabel; }
    kit::Label* tipsLabel() const { return m_tipsLabel; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_topImageView;
    kit::Label* m_topLabel;
    kit::Label* m_tipsLabel;
};

// The feedback form's pictures: up to four in one row of a grid, then an add cell while there is
// room, with a counter below; empty, one large upload button covers the area. A picture's delete
// button takes it out; a long press drags it to another place; a tap opens the pictures large.
// The photo picker takes up to four at once, the pictures already picked checked in it.
class BVFeedbackSelectView : public kit::View {
    Q_OBJECT
public:
    explicit BVFeedbackSelectView(QWidget* parent = nullptr);
    ~BVFeedbackSelectView() override;

    static constexpr int maxCount = 4;
    // The picked pictures in grid order, and their album files in the same order.
    rx::BehaviorRelay<QList<QImage>> selectedPhotos{{}};
    const QStringList& selectedAssets() const { return m_selectedAssets; }
    // The number of grid cells: the pictures and, while there is room, the add cell.
    int selectCount() const;

    kit::CollectionView* showCollectionView() const { return m_showCollectionView; }
    kit::Label* bottomLabel() const { return m_bottomLabel; }
    BVFeedbackAddView* addButton() const { return m_addButton; }

    // Adds a picked picture (nothing once four are there).
    void addPhoto(const QImage& image, const QString& path);
    void deletePhoto(int index);
    void movePhoto(int from, int to);
    // The pictures and their album files a picker handed back, in its order (at most four).
    void replacePhotos(const QList<QImage>& images, const QStringList& paths);
    // Opens the picked pictures large, from picture `index`; what stays checked there replaces them.
    void previewPhoto(int index);
    // Empties the area: the upload button shows again.
    void reset();
    // Opens the photo picker over the screen that shows the area, the picked pictures checked.
    void addButtonAction();
    // The side of one grid cell for a screen `width` wide.
    static double itemSide(double width);

    void layoutSubviews() override;

private:
    struct Grid;
    void reload();
    QStringList m_selectedAssets;
    kit::CollectionView* m_showCollectionView;
    kit::Label* m_bottomLabel;
    BVFeedbackAddView* m_addButton;
    std::unique_ptr<Grid> m_grid;
};
