#pragma once

#include "kit/View.h"

#include <QList>
#include <QString>

namespace kit {
class ImageView;
class Label;
} // namespace kit
struct BVCloseSummaryItem;
struct BVTradeCloseNotice;

// One product line of a close banner: "平仓", lots and unit, "盈亏", "USD" and the profit, under the
// instrument's name. Long texts shrink to fit.
class BVTradCloseAllItemView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradCloseAllItemView(QWidget* parent = nullptr);
    kit::Label* numberLabel() const { return m_numberLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* appNameLabel() const { return m_appNameLabel; }

private:
    kit::Label* m_typeLabel = nullptr;
    kit::Label* m_numberLabel = nullptr;
    kit::Label* m_symbolLabel = nullptr;
    kit::Label* m_dollerLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
    kit::Label* m_appNameLabel = nullptr;
};

// The banner of one close: icon, "平仓成功" and the product line.
class BVTradCloseSuccessView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradCloseSuccessView(QWidget* parent = nullptr);
    BVTradCloseAllItemView* line() const { return m_line; }

private:
    kit::ImageView* m_iconImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    BVTradCloseAllItemView* m_line = nullptr;
};

// The banner of several closes: icon, title and one line per product, the first lowest, 40 apart.
class BVTradCloseAllSuccessView : public kit::View {
    Q_OBJECT
public:
    struct Product {
        QString number, unit, value, name;
    };
    explicit BVTradCloseAllSuccessView(QWidget* parent = nullptr);
    QList<Product> products;
    // Adds one line per product.
    void setupUI();
    const QList<BVTradCloseAllItemView*>& lines() const { return m_lines; }

private:
    kit::ImageView* m_iconImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    QList<BVTradCloseAllItemView*> m_lines;
};

// Shows the close banners at the top of the key window; the callers play the trade sound first.
namespace BVShowTradeMessage {
// Banner heights before scaling: 80 for one close, (n - 1) x 40 + 80 for n products.
double closeBannerHeight(int products);
// How long the banner of n products stays, in seconds.
double closeAllDuration(int products);
void showCloseSuccess(const BVTradeCloseNotice& notice);
void showCloseAllSuccess(const QList<BVCloseSummaryItem>& items);
} // namespace BVShowTradeMessage
