/*
 * Shows one title in a label centred in the cell, styled afresh from the item at each reload.
 */
#include "base/strip/BVSegmentedTitleCell.h"

#include "base/strip/BVSegmentedTitleItem.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"

BVSegmentedTitleCell::BVSegmentedTitleCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent), m_titleLabel(new kit::Label) {
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    contentView()->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) { make.center().equalToSuperview(); });
}

// Every property is set on each call, selected or not, so a reused cell keeps nothing of its
// previous title. The colour comes ready in currentColor; only the font is chosen here.
void BVSegmentedTitleCell::reloadData(const BVSegmentedTitleItem& item) {
    m_titleLabel->setNumberOfLines(item.numberOfLines);
    m_titleLabel->setFont(item.isSelected ? item.selectedFont : item.normalFont);
    m_titleLabel->setTextColor(item.currentColor);
    m_titleLabel->setText(item.title);
}

#include "moc_BVSegmentedTitleCell.cpp"
