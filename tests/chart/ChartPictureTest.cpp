/*
 * Builds a candle, time-axis and volume chart from seeded bars and paints it off screen into one
 * PNG per theme. The descriptor fixes the panes and their renderers, while the test supplies size,
 * colours, insets, data and a long press before anything is drawn. Theme index and screen scale
 * are global state, so each pass sets them before creating its view and the test puts both back to
 * 0 at the end. The checks cover just the visible range's upper bound and the saving of the file.
 */
#include "ChartFixtures.h"
#include "chart/model/BVPriceFormatter.h"
#include "chart/model/DefaultVolumeFormatter.h"
#include "chart/model/PixelCeil.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/GridIndicator.h"
#include "chart/render/MAChart.h"
#include "chart/render/TimeAnnotation.h"
#include "chart/render/YAxisAnnotation.h"
#include "chart/view/ChartView.h"
#include "kit/theme/Theme.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A chart as the instrument page builds it: candles with three averages, the time axis, volume.
ChartDescriptor phoneChart(const QColor& gridColor) {
    // The pane heights 280, 18 and 100 add up to 398, which stays under the 420 given to the view.
    auto price = std::make_shared<BVPriceFormatter>(5);
    ChartGroup main{280, {4, 8}, ChartRendererBuilder()
                                     .add(std::make_shared<GridIndicator>(gridColor, 0.5))
                                     .add(std::make_shared<CandlestickChart>(1))
                                     .add(std::make_shared<MAChart>(5, QColor("#22559B")))
                                     .add(std::make_shared<MAChart>(10, QColor("#B22D75")))
                                     .add(std::make_shared<MAChart>(20, QColor("#E36B38")))
                                     .add(std::make_shared<YAxisAnnotation>(nullptr, 60))
                                     .build(),
                    price};
    ChartGroup time{18, {}, ChartRendererBuilder().add(std::make_shared<TimeAnnotation>("HH:mm", QTimeZone::utc())).build(),
                    nullptr};
    ChartGroup volume{100, {4, 0}, ChartRendererBuilder()
                                       .add(std::make_shared<GridIndicator>(gridColor, 0.5))
                                       .add(std::make_shared<VolumeChart>(1))
                                       .add(std::make_shared<VolumeMAChart>(5, QColor("#408EC6")))
                                       .add(std::make_shared<VolumeMAChart>(10, QColor("#C13A30")))
                                       .build(),
                      std::make_shared<DefaultVolumeFormatter>()};
    return ChartDescriptor(0, ChartGroupBuilder().add(main).add(time).add(volume).build());
}

// The environment variable wins over the screenshots folder in the working directory. mkpath also
// succeeds when the folder already exists, so calling this once per picture is fine.
QString pictureFolder() {
    const QString folder = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR")
                                                                          : QDir::currentPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// Renders the phone chart in both themes at 2× so it can be looked at; pictures are not compared.
TEST(ChartPicture, PhoneChartInBothThemes) {
    struct Theme {
        const char* name;
        int index;
        QColor background, grid;
    };
    for (const Theme& t : {Theme{"dark", 0, QColor(21, 26, 32), QColor(255, 255, 255, 20)},
                           Theme{"light", 1, QColor(Qt::white), QColor(0, 0, 0, 20)}}) {
        kit::Theme::setIndex(t.index);
        ChartScreen::setScale(2);
        ChartView view;
        view.resize(375, 420);
        BVChartConfiguration configuration;
        configuration.style.upColor = QColor("#2EBD85");
        configuration.style.downColor = QColor("#F6465D");
        configuration.captionPadding.setRight(60);
        configuration.gridInterval = {75, 60};
        view.setConfiguration(configuration);
        view.setContentInset({0, 0, 60, 0});
        view.setDescriptor(phoneChart(t.grid));
        view.replaceData(charttest::seededBars(300));
        // Needs the bars loaded first, since the x position comes from the layout. Index 290 of
        // 300 lies nine bars before the newest, 299.
        view.setLongPressPosition({view.layout().midX(290), 150});

        // 750 by 840 pixels at a ratio of 2 give a logical area of 375 by 420, the view's own
        // size.
        QImage image(QSize(375, 420) * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        // A new QImage holds uninitialised pixels, and DrawChildren alone leaves out the view's
        // own background, so the theme's background has to be filled in here.
        image.fill(t.background);
        view.layoutIfNeeded();
        view.render(&image, {}, {}, QWidget::DrawChildren);
        // Bar indices end at 299, so an upper bound of 300 is one past the newest bar.
        EXPECT_EQ(view.layout().visibleRange().upper, 300);
        const QString path = pictureFolder() + QStringLiteral("/chart-phone-%1.png").arg(t.name);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }
    // EXPECT failures do not leave the test early, so this reset also runs after a failed check.
    kit::Theme::setIndex(0);
    ChartScreen::setScale(0);
}
