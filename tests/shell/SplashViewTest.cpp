// The splash screen's own views: the slogan in every language and the covers' card on each device.
#include "kit/text/Label.h"
#include "kit/controller/Window.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/ui/BVErrorCoverView.h"
#include "shell/ui/BVSplashView.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// The slogan is the language's own, or the English one in a language without it; never the lookup key.
TEST(SplashView, TheSloganIsNeverTheRawKey) {
    const QString saved = sys::Localization::language();
    struct Case {
        const char* language;
        QString slogan;
    };
    const Case cases[] = {
        {"en", "Brisvale is your best choice"},
        {"de", "Brisvale ist deine beste Wahl"},
        {"zh-Hans", "Brisvale是您的最佳选择"},
        {"no-such-language", "Brisvale is your best choice"},
        {"zh-HK", "Brisvale is your best choice"},  // no table, and the source is only a key
    };
    for (const Case& c : cases) {
        sys::Localization::setLanguage(QLatin1String(c.language));
        BVSplashView splash(std::make_shared<BVSplashViewModel>());
        QStringList texts;
        for (kit::View* v : splash.subviews())
            if (auto* label = qobject_cast<kit::Label*>(v)) texts.append(label->text());
        EXPECT_EQ(texts, QStringList{c.slogan}) << c.language;
    }
    sys::Localization::setLanguage(saved);
}

// The card keeps its design width of 360 on tablets and spans the screen less a margin on phones,
// in either orientation.
TEST(SplashView, TheCoverCardIsSizedForTheDevice) {
    struct Case {
        kit::DeviceProfile profile;
        kit::Orientation orientation;
        double cardWidth;
    } cases[] = {
        {kit::DeviceProfile::phone(), kit::Orientation::Portrait, 375 - 58},
        {kit::DeviceProfile::phoneCompact(), kit::Orientation::Portrait, 375 - 58},
        {kit::DeviceProfile::phone(), kit::Orientation::Landscape, 812 - 58},
        {kit::DeviceProfile::tablet(), kit::Orientation::Portrait, 360},
        {kit::DeviceProfile::tablet(), kit::Orientation::Landscape, 360},
    };
    for (const Case& c : cases)
        for (auto kind : {BVErrorCoverView::Kind::noNetwork, BVErrorCoverView::Kind::serverBusy}) {
            kit::Window window(c.profile, c.orientation);
            window.makeKey();
            auto* cover = new BVErrorCoverView(kind);
            window.addSubview(cover);
            cover->setFrame(window.bounds());
            window.layoutIfNeeded();
            const kit::View* card = cover->subviews().front();
            EXPECT_NEAR(card->frame().width(), c.cardWidth, 1e-6) << c.profile.name.toStdString() << int(c.orientation);
            EXPECT_NEAR(card->frame().center().x(), window.bounds().center().x(), 1e-6);
        }
}

} // namespace
