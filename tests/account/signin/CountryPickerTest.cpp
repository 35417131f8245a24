// The country picker as a finger meets it: its A-Z bar and letter bubble at the scale of the
// window, the bubble fading once the finger lifts, the search field's placeholder, the rows'
// hairlines and the room the lists leave under their last rows.
#include "SignInScreens.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/stores/BVCountryStore.h"
#include "kit/controller/Screenshot.h"

#include <algorithm>

namespace {

BVCountryModel pickerCountry(const char* name, int index) {
    BVCountryModel c;
    c.countryName = QString::fromLatin1(name);
    c.countryCode = c.countryName.left(2).toUpper();
    c.dialingCode = QStringLiteral("+%1").arg(index + 30);
    return c;
}

QList<BVCountryModel> pickerCountries() {
    QList<BVCountryModel> countries;
    for (const char* name : {"Austria", "Belgium", "Canada", "Denmark", "Egypt", "France", "Germany", "Hungary", "Ireland", "Japan"})
        countries.append(pickerCountry(name, int(countries.size())));
    return countries;
}

// The letter views of the bar, top to bottom (the bubble's own label is not among them).
QList<kit::Label*> barLetters(BVCountryIndexBar* bar) {
    QList<kit::Label*> letters = bar->findChildren<kit::Label*>(QString(), Qt::FindDirectChildrenOnly);
    std::ranges::sort(letters, {}, [](kit::Label* l) { return l->frame().top(); });
    return letters;
}

} // namespace

class CountryPicker : public SignInScreens {
protected:
    BVCountryListViewController* open(const kit::DeviceProfile& profile) {
        window = std::make_unique<kit::Window>(profile);
        root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        auto* picker = new BVCountryListViewController;
        presentPanModal(root, picker);
        EXPECT_TRUE(bvtest::waitUntil([&] { return picker->tableView() != nullptr; }));
        time.settle(700);
        kit::KeyboardManager::resignFirstResponder();
        time.settle(400);
        window->layoutIfNeeded();
        return picker;
    }
    void TearDown() override {
        BVCountryStore::shared().countryList().accept({});
        SignInScreens::TearDown();
    }
};

// On a phone and on a tablet the bar, its letters and the bubble beside it are the design's
// lengths at the window's scale: 30 wide, the letters 7 in and 10 points, the bubble 45 across,
// 60 left of the bar, over a bar as tall as its letters. The search field's placeholder is regular 14 (what is typed medium 14), a
// row's line one device pixel, and each list ends in room for the home indicator.
TEST_F(CountryPicker, TheBarBubbleFieldAndRowsTakeTheWindowsScale) {
    BVCountryStore::shared().countryList().accept(pickerCountries());
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        BVCountryListViewController* picker = open(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        ASSERT_TRUE(picker->tableView());
        BVCountryIndexBar* bar = picker->indexBar();
        ASSERT_EQ(bar->letters().size(), 10);
        EXPECT_NEAR(bar->frame().width(), scaledToWidth(30), 0.01);
        EXPECT_NEAR(bar->frame().height(), scaledToWidth(16) * 10, 0.01);
        const QList<kit::Label*> letters = barLetters(bar);
        ASSERT_EQ(letters.size(), 10);
        EXPECT_NEAR(letters.first()->frame().left(), scaledToWidth(7), 0.01);
        EXPECT_NEAR(letters.first()->frame().width(), scaledToWidth(16), 0.01);
        EXPECT_EQ(letters.first()->font(), appFont(scaledToWidth(10), kit::FontWeight::Medium));
        const QRectF bubble = bar->bubble()->convertRect(bar->bubble()->bounds(), bar);
        EXPECT_NEAR(bubble.left(), -scaledToWidth(60), 0.01);
        EXPECT_NEAR(bubble.width(), scaledToWidth(45), 0.01);

        kit::TextField* search = picker->searchField();
        EXPECT_EQ(search->shownFont(), appFont(scaledToWidth(14))) << "the placeholder";
        EXPECT_EQ(search->font(), appFont(scaledToWidth(14), kit::FontWeight::Medium)) << "a typed search";

        kit::TableViewCell* row = picker->tableView()->cellForRow({0, 0});
        ASSERT_TRUE(row);
        kit::View* line = nullptr;
        for (kit::View* v : row->contentView()->findChildren<kit::View*>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<kit::Label*>(v) && !qobject_cast<kit::ImageView*>(v)) line = v;
        ASSERT_TRUE(line);
        EXPECT_NEAR(line->frame().height(), hairlineWidth(), 1e-6);
        EXPECT_NEAR(line->frame().bottom(), row->bounds().height(), 1e-6);

        for (kit::TableView* list : {picker->tableView(), picker->searchTableView()}) {
            ASSERT_TRUE(list->tableFooterView());
            EXPECT_NEAR(list->tableFooterView()->frame().height(), bottomSafeAreaInset(), 0.01);
        }
        dismissPanModal(picker, false);
        time.settle(600);
    }
}

// A finger slid down the bar shows each newly entered letter in the bubble; once it lifts, the
// bubble fades out over a fifth of a second rather than vanishing.
TEST_F(CountryPicker, TheBubbleFadesOverAFifthOfASecondOnceTheFingerLifts) {
    BVCountryStore::shared().countryList().accept(pickerCountries());
    BVCountryListViewController* picker = open(kit::DeviceProfile::phone());
    ASSERT_TRUE(picker->tableView());
    BVCountryIndexBar* bar = picker->indexBar();
    const QRectF barFrame = bar->convertRect(bar->bounds(), nullptr);
    const double row = bar->sectionHeight();
    const QPointF first(barFrame.center().x(), barFrame.top() + row * 0.5);
    const QPointF fourth(barFrame.center().x(), barFrame.top() + row * 3.5);
    {
        const bvtest::PacedTime::Finger held(time);
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, first);
        time.settle(50);
        EXPECT_EQ(bar->bubble()->presentationAlpha(), 1) << "shown while the finger is on the bar";
        bvtest::mouse(window.get(), QEvent::MouseMove, fourth);
        time.settle(50);
        EXPECT_EQ(bar->selectedIndex(), 3);
        EXPECT_EQ(bar->bubble()->index(), "D");
        const QRectF bubble = bar->bubble()->convertRect(bar->bubble()->bounds(), bar);
        EXPECT_NEAR(bubble.center().y(), row * 3.5, 0.01);
        EXPECT_NEAR(bubble.right(), -scaledToWidth(15), 0.01) << "15 left of the bar, its tip towards it";
        // It is seen beside the bar, over the list: its fill, not the page, left of its letter.
        const QImage drawn = kit::renderView(picker->view(), 1);
        const QRectF shown = bar->bubble()->convertRect(bar->bubble()->bounds(), picker->view());
        EXPECT_EQ(drawn.pixelColor(int(shown.left() + shown.width() * 0.2), int(shown.center().y())).name(), "#282e35");
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, fourth);
        time.settle(100);
        const double halfWay = bar->bubble()->presentationAlpha();
        EXPECT_GT(halfWay, 0.05) << "still fading a tenth of a second later";
        EXPECT_LT(halfWay, 0.95);
    }
    time.settle(200);
    EXPECT_EQ(bar->bubble()->presentationAlpha(), 0);
}

// With no countries in the store the bar has no letters and no height: nothing to touch.
TEST_F(CountryPicker, AnEmptyListLeavesTheBarWithoutLettersOrHeight) {
    BVCountryStore::shared().countryList().accept({});
    BVCountryListViewController* picker = open(kit::DeviceProfile::phone());
    ASSERT_TRUE(picker->tableView());
    EXPECT_TRUE(picker->indexBar()->letters().isEmpty());
    EXPECT_EQ(picker->indexBar()->frame().height(), 0);
    EXPECT_EQ(picker->tableView()->numberOfSections(), 0);
}

// A row reads from the leading edge like its section title: in Arabic the flag is 16 in from the
// right, the name 8 to its left and the dialling code 8 further on; in English the same from the left.
TEST_F(CountryPicker, ARowsFlagNameAndCodeStartFromTheLeadingEdge) {
    BVCountryStore::shared().countryList().accept(pickerCountries());
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool rtl = QString::fromLatin1(language) == "ar";
        BVCountryListViewController* picker = open(kit::DeviceProfile::phone());
        ASSERT_TRUE(picker->tableView());
        kit::TableViewCell* row = picker->tableView()->cellForRow({0, 0});
        ASSERT_TRUE(row);
        kit::ImageView* flag = row->contentView()->findChild<kit::ImageView*>(QString(), Qt::FindDirectChildrenOnly);
        QList<kit::Label*> labels = row->contentView()->findChildren<kit::Label*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(flag);
        ASSERT_EQ(labels.size(), 2);
        kit::Label* name = labels.at(0)->text() == "Austria" ? labels.at(0) : labels.at(1);
        kit::Label* code = name == labels.at(0) ? labels.at(1) : labels.at(0);
        const double w = row->contentView()->bounds().width();
        // Distances from the leading edge.
        const auto lead = [&](const QRectF& f) { return rtl ? w - f.right() : f.left(); };
        const auto end = [&](const QRectF& f) { return rtl ? w - f.left() : f.right(); };
        EXPECT_NEAR(lead(flag->frame()), scaledToWidth(16), 0.01);
        EXPECT_NEAR(lead(name->frame()), end(flag->frame()) + scaledToWidth(8), 0.01);
        EXPECT_NEAR(lead(code->frame()), end(name->frame()) + scaledToWidth(8), 0.01);
        dismissPanModal(picker, false);
        time.settle(600);
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
