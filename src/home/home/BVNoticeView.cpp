#include "home/home/BVNoticeView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

namespace {

// Design lengths of the list's footnote, scaled to the screen width where used.
struct NoticeFootnoteStyle {
    double titleFont = Design::captionFont;
    double side = Design::sideInset; // the text from the view's sides
    double top = 6;
};
constexpr NoticeFootnoteStyle kNoticeFootnote{};

} // namespace

BVNoticeView::BVNoticeView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent), m_title(new kit::Label) {
    setBackgroundColor(Qt::transparent);
    m_title->setText(sys::localized(QStringLiteral("公告列表仅显示最近30条")));
    m_title->setFont(appFont(scaledToWidth(kNoticeFootnote.titleFont), kit::FontWeight::Medium));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    addSubview(m_title);
}

BVNoticeView::~BVNoticeView() = default;

void BVNoticeView::layoutSubviews() {
    const double width = std::max(0.0, bounds().width() - scaledToWidth(2 * kNoticeFootnote.side));
    const double height = m_title->sizeThatFits({width, bounds().height()}).height();
    m_title->setFrame({(bounds().width() - width) / 2, scaledToWidth(kNoticeFootnote.top), width, height});
}

#include "moc_BVNoticeView.cpp"
