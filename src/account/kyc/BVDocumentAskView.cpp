#include "account/kyc/BVDocumentAskView.h"

#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <algorithm>

namespace {
// Design lengths of the requirement strip, scaled where they are used.
struct DocumentAskStyle {
    double sideSpace = 96;  // the screen width less the four items
    double itemHeight = 78;
    double insetTop = 10;
    double insetSide = 8;
    double spacing = 16;
    double iconWidth = 70;
    double iconHeight = 55;
    double captionSize = 10;
    double itemTrim = 1;    // taken off each item's width
};
constexpr DocumentAskStyle kDocumentAsk;
constexpr double kDocumentAskRadius = 12;  // not scaled

// The items flow from the leading edge.
QRectF askItemFrame(const QRectF& frame, double width) {
    return isInterfaceRightToLeft() ? QRectF(width - frame.x() - frame.width(), frame.y(), frame.width(), frame.height()) : frame;
}
} // namespace

BVDocumentAskCell::BVDocumentAskCell(QWidget* parent) : kit::View(parent), m_icon(new kit::ImageView), m_title(new kit::Label) {
    setBackgroundColor(Qt::transparent);
    m_icon->setContentMode(kit::ContentMode::ScaleAspectFit);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_title->setNumberOfLines(0);
    kit::themeTextColor(m_title, GlobalPicker::themeTextDocumentAsk());
    addSubview(m_icon);
    addSubview(m_title);
}

void BVDocumentAskCell::configure(int row, const QString& caption) {
    const QString name = QStringLiteral("ask_%1").arg(row + 1);
    // The dark theme takes the "_lt" picture, the light one the plain name.
    kit::themeImage(m_icon, kit::ImagePicker{name + QStringLiteral("_lt"), name});
    m_title->setText(caption);
    setNeedsLayout();
}

void BVDocumentAskCell::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const double iconW = std::min(w, scaledToWidth(kDocumentAsk.iconWidth)), iconH = scaledToWidth(kDocumentAsk.iconHeight);
    m_icon->setFrame({(w - iconW) / 2, 0, iconW, iconH});
    m_title->setFont(appFont(scaledToWidth(kDocumentAsk.captionSize)));
    const double titleH = std::min(std::max(0.0, h - iconH), m_title->sizeThatFits({w, h}).height());
    m_title->setFrame({0, h - titleH, w, titleH});
}

BVDocumentAskView::BVDocumentAskView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kDocumentAskRadius);
    setClipsToBounds(true);
    const QStringList& sources = captionSources();
    for (int row = 0; row < sources.size(); ++row) {
        auto* cell = new BVDocumentAskCell;
        cell->configure(row, sys::localized(sources.at(row)));
        addSubview(cell);
        m_cells.append(cell);
    }
}

const QStringList& BVDocumentAskView::captionSources() {
    static const QStringList sources{QStringLiteral("标准拍摄"), QStringLiteral("闪光强烈"), QStringLiteral("照片模糊"), QStringLiteral("边框缺失")};
    return sources;
}

QSizeF BVDocumentAskView::itemSize() {
    return {(screenWidth() - scaledToWidth(kDocumentAsk.sideSpace)) / 4 - scaledToWidth(kDocumentAsk.itemTrim), scaledToWidth(kDocumentAsk.itemHeight)};
}

double BVDocumentAskView::preferredHeight() { return scaledToWidth(kDocumentAsk.itemHeight + 2 * kDocumentAsk.insetTop); }

// A flow of the four items from the leading edge: they wrap to a second line only when the strip
// is narrower than the screen's width less 32.
void BVDocumentAskView::layoutSubviews() {
    const double w = bounds().width();
    const QSizeF item = itemSize();
    const double side = scaledToWidth(kDocumentAsk.insetSide), gap = scaledToWidth(kDocumentAsk.spacing);
    double x = side, y = scaledToWidth(kDocumentAsk.insetTop);
    for (BVDocumentAskCell* cell : m_cells) {
        if (x > side && x + item.width() > w - side + 0.5) {
            x = side;
            y += item.height() + gap;
        }
        cell->setFrame(askItemFrame({x, y, item.width(), item.height()}, w));
        x += item.width() + gap;
    }
}

#include "moc_BVDocumentAskView.cpp"
