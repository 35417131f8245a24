#pragma once

#include "account/support/help/BVFAQModel.h"
#include "kit/collection/CollectionViewCell.h"

#include <QList>

namespace kit {
class CollectionView;
class ImageView;
class Label;
class View;
} // namespace kit

// One help-centre category card: a header row (accent bar, name, up or down arrow) over the list of
// its questions, which shows while the card is open (a closed card is given the header's height
// and clips the rest). A tap on a question opens its article; a long press previews it.
class BVFAQCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVFAQCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVFAQCell() override;

    static constexpr double headerHeight = 48;  // design points
    static constexpr double rowHeight = 38;

    void configure(const BVFAQModel& model);
    const QList<BVFAQItemModel>& article() const { return m_article; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::CollectionView* collectionView() const { return m_collectionView; }
    // The route of the question at `index`: its article.
    QString routeForItem(int index) const;
    // Opens that route on the navigation controller of the screen that shows the card.
    void openItem(int index);

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    struct Rows;
    QList<BVFAQItemModel> m_article;
    kit::View* m_lineView;
    kit::ImageView* m_iconImageView;
    kit::Label* m_titleLabel;
    kit::CollectionView* m_collectionView;
    std::unique_ptr<Rows> m_rows;
};
