#include "base/alert/BVErrorView.h"
#include "base/popup/BVOperateTipsView.h"
#include "base/share/BVShareButton.h"
#include "foundation/palette/TextColors.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The most opaque pixel of a label drawn alone: a glyph's inside, where the text shows at its full strength.
QColor strongestPixel(kit::Label* label) {
    const QImage drawn = kit::renderView(label, 2);
    QColor strongest(Qt::transparent);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (const QColor c = drawn.pixelColor(x, y); c.alpha() > strongest.alpha()) strongest = c;
    return strongest;
}

} // namespace

// The fainter texts of the shared views show the theme's text colour at their share of its strength, in
// both themes, however the share is laid on (a colour of the palette or the label's opacity).
TEST(TextStrength, FainterTextsShowTheTextColourAtTheirShare) {
    kit::Window window(kit::DeviceProfile::phone());
    window.makeKey();
    auto* root = new kit::View;
    window.setContentView(root);
    auto* failure = new BVErrorView;
    auto* save = new BVShareButton(QStringLiteral("share_save_picture"), QStringLiteral("Save"));
    auto* tips = new BVOperateTipsView(QStringLiteral("Bind a phone number to trade"), [] {});
    for (kit::View* v : std::initializer_list<kit::View*>{failure, save, tips}) root->addSubview(v);
    const struct {
        const char* what;
        kit::Label* label;
        double share;
    } cases[] = {
        {"the failure tip", failure->tipLabel(), 0.9},
        {"a share action's name", save->nameLabel(), 0.9},
        {"the operation tip", tips->tipLabel(), 0.5},
    };
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        const QColor text = GlobalPicker::themeTextPrimary().at(theme);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", theme " << theme);
            c.label->setText(QStringLiteral("Mmm Www"));
            c.label->setFrame(QRectF(0, 0, 160, 40));
            const QColor shown = strongestPixel(c.label);
            EXPECT_NEAR(shown.alpha(), c.share * 255, 3);
            EXPECT_NEAR(shown.red(), text.red(), 3);
            EXPECT_NEAR(shown.green(), text.green(), 3);
            EXPECT_NEAR(shown.blue(), text.blue(), 3);
        }
    }
    kit::Theme::setIndex(0);
}
