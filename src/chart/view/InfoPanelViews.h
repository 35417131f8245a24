#pragma once

#include "kit/theme/Theme.h"

#include <QWidget>

class QLabel;
namespace kit {
class ColorPicker;
}

// The floating panels that list the selected bar's values: a rounded card with the time on top and
// one row per value below it, its title at the leading side and its value at the trailing side,
// centred on the title. The time stands 8 in from the top and the sides, each row `rowGap` below
// the one above (design lengths, scaled to the screen).
class InfoPanelView : public QWidget {
    Q_OBJECT
public:
    explicit InfoPanelView(double rowGap, QWidget* parent = nullptr);

    QLabel* timeLabel;

protected:
    // Adds a row; returns its value label.
    QLabel* addRow(const QString& sourceTitle, QLabel** titleOut = nullptr);
    // A label that keeps the palette colour `colour` through a switch of theme (the labels the
    // renderer colours by the candle are not among them).
    void followTheme(QLabel* label, const kit::ColorPicker& colour);
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        QLabel* title;
        QLabel* value;
    };
    std::vector<Row> m_rows;
    std::vector<std::pair<QLabel*, const kit::ColorPicker*>> m_themed;
    double m_rowGap;
};

// The time-share panel: price, change and change in percent.
class BVKLineTimeInfoView : public InfoPanelView {
    Q_OBJECT
public:
    explicit BVKLineTimeInfoView(QWidget* parent = nullptr);
    QLabel* priceTitleLabel = nullptr;
    QLabel* priceLabel;
    QLabel* increaseTitleLabel = nullptr;
    QLabel* increaseLabel;
    QLabel* amplitudeTitleLabel = nullptr;
    QLabel* amplitudeLabel;
};

// The candle panel: open, high, low, close, change and change in percent.
class BVKLineCandleInfoView : public InfoPanelView {
    Q_OBJECT
public:
    explicit BVKLineCandleInfoView(QWidget* parent = nullptr);
    QLabel* openTitleLabel = nullptr;
    QLabel* openLabel;
    QLabel* highTitleLabel = nullptr;
    QLabel* highLabel;
    QLabel* lowTitleLabel = nullptr;
    QLabel* lowLabel;
    QLabel* closeTitleLabel = nullptr;
    QLabel* closeLabel;
    QLabel* increaseTitleLabel = nullptr;
    QLabel* increaseLabel;
    QLabel* amplitudeTitleLabel = nullptr;
    QLabel* amplitudeLabel;
};
