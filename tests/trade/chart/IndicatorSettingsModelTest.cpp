// The indicator settings without their screens: the whole-number field, the parameter editors over
// the store, the order and switches, and the landscape panel's state.
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/progress/BVProgressHUD.h"
#include "chart/host/BVChartSetup.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/render/BOLLChart.h"
#include "chart/render/SupportLineChart.h"
#include "chart/settings/BVChartIndicatorManage.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/Haptics.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/indicators/BVIndicatorLandscapeViewModel.h"
#include "trade/indicators/BVIndicatorSettingsViewModel.h"
#include "trade/indicators/BVWholeNumberField.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>

namespace {

// The settings store's indicator records in memory, a key window for the toast, and the posts.
struct IndicatorSettingsFixture : testing::Test {
    std::map<QString, QByteArray> values;
    // Looks the key up with count first, because operator[] on the map would insert an empty
    // record for a missing key. A missing record reads as empty bytes, and the store then starts
    // from its own values.
    BVChartIndicatorManage store{{[this](const QString& k) { return values.count(k) ? values[k] : QByteArray(); },
                                  [this](const QString& k, const QByteArray& d) { values[k] = d; }}};
    kit::Window window{kit::DeviceProfile::phone()};
    rx::DisposeBag bag;
    // The first counts saved parameters, the second changes of order or switches. The tests
    // compare exact totals, so a duplicate post fails as surely as a missing one.
    int parameterPosts = 0, settingPosts = 0;

    IndicatorSettingsFixture() {
        window.makeKey();
        auto& center = sys::NotificationCenter::defaultCenter();
        // Both observers capture the fixture, so they are tied to bag and end with it.
        center.addObserver(BVNotificationName::indicatorChangeParameter, [this](const sys::Notification&) { ++parameterPosts; }, bag);
        center.addObserver(BVNotificationName::kLineIndicatorSettUpdate, [this](const sys::Notification&) { ++settingPosts; }, bag);
        // SUPER and its shown flag SUPERS start true, so that a false read later proves a write.
        // VOLS is not registered here.
        BVUserDefaults::registerDefaults({{BVUserDefaultsKey::CYX, true}, {BVUserDefaultsKey::SUPER, true}, {BVUserDefaultsKey::SUPERS, true},
                                          {BVUserDefaultsKey::MA, true}, {BVUserDefaultsKey::VOL, true}});
        // The record of taps is shared by the whole process; without this, taps from an earlier
        // test would enter the counts.
        sys::Haptics::clear();
    }
    // The toast is shared too. This body runs before the members are destroyed, so the window
    // still exists when the toast goes.
    ~IndicatorSettingsFixture() override { BVProgressHUD::hide(); }

    // A missing or malformed record gives an empty object, so a comparison with a real value fails
    // instead of crashing.
    QJsonObject stored(const char* key) { return QJsonDocument::fromJson(values[QString::fromLatin1(key)]).object(); }
    // Builds the stored shape of the order: exactly two nested lists, main chart first and
    // sub-chart second. Wrapping each list in a QVariant keeps them as two elements instead of one
    // flat list.
    static QVariantList order(std::initializer_list<const char*> main, std::initializer_list<const char*> sub) {
        QVariantList m, s;
        for (const char* n : main) m << QString::fromLatin1(n);
        for (const char* n : sub) s << QString::fromLatin1(n);
        return {QVariant(m), QVariant(s)};
    }
};

} // namespace

TEST(WholeNumberField, RowEdgeCases) {
    using K = BVWholeNumberField::Typing::Kind;
    // Each field is its lowest and highest allowed number; the differing lower limits 1 and 2
    // separate clamping to the minimum from merely dropping zeros.
    const BVWholeNumberField ma{1, 500}, rsi{2, 120}, vol{1, 250}, boll{2, 100};
    // Typing: (field, text, start, length, replacement) -> result.
    const struct {
        const BVWholeNumberField* f;
        const char* text;
        int start, length;
        const char* replacement;
        K kind;
        const char* shown;
    } typing[] = {
        {&ma, "", 0, 0, "0", K::replaced, "1"},        {&rsi, "", 0, 0, "1", K::replaced, "2"},
        {&ma, "50", 2, 0, "7", K::replaced, "500"},    {&ma, "20", 0, 0, "5", K::replaced, "500"},
        {&rsi, "12", 2, 0, "7", K::replaced, "120"},   {&vol, "30", 2, 0, "0", K::replaced, "250"},
        {&ma, "7", 0, 0, "0", K::replaced, "7"},       {&ma, "12", 0, 0, "1a", K::refused, "12"},
        {&ma, "12", 2, 0, "-", K::refused, "12"},      {&ma, "12", 2, 0, ".", K::refused, "12"},
        {&ma, "12", 3, 0, "4", K::refused, "12"},      {&ma, "120", 0, 1, "", K::letThrough, "120"},
        {&ma, "1", 1, 0, "99999999999999999999999", K::replaced, "500"},
        {&ma, "", 0, 0, "123", K::replaced, "123"},    {&boll, "10", 2, 0, "5", K::replaced, "100"},
    };
    // Typing is judged on the text that would result: 5 put before 20 makes 520 and becomes 500, 0
    // before 7 makes 07 and becomes 7, and 1 in an empty field with minimum 2 becomes 2. A start
    // beyond the text is refused, and a deletion is let through without clamping.
    for (const auto& t : typing) {
        const auto r = t.f->typed(QString::fromLatin1(t.text), t.start, t.length, QString::fromLatin1(t.replacement));
        EXPECT_EQ(r.kind, t.kind) << t.text << " + " << t.replacement;
        // Only a replacement carries a text to compare; for the refused and let-through rows the
        // last column just shows what stood in the field.
        if (r.kind == K::replaced) { EXPECT_EQ(r.text, t.shown) << t.text << " + " << t.replacement; }
    }
    // Steps check only the limit they move towards.
    EXPECT_EQ(ma.plus("500"), "500");
    EXPECT_EQ(ma.plus(""), "1");
    // Blank counts as 0, so plus gives 1 although this field's minimum is 2. Minus from blank
    // gives -1, which is below the minimum and becomes 2.
    EXPECT_EQ(rsi.plus(""), "1");
    EXPECT_EQ(rsi.minus(""), "2");
    EXPECT_EQ(rsi.minus("2"), "2");
    // -5 plus 1 is -4, and it stays there because plus never looks at the lower limit.
    EXPECT_EQ(ma.plus("-5"), "-4");
    EXPECT_EQ(ma.minus("abc"), "1");
    EXPECT_EQ(ma.plus("600"), "500");
    // End of editing: blanks, zeros, range, too long.
    const struct {
        const BVWholeNumberField* f;
        const char* text;
        const char* shown;
    } ends[] = {{&rsi, " 007 ", "7"}, {&rsi, "000", "2"}, {&rsi, "", "2"}, {&vol, "", "1"},   {&rsi, "0", "2"},
                {&ma, "600", "500"},  {&ma, "05", "5"},   {&boll, "00", "2"}, {&ma, " 15\n", "15"},
                {&ma, "99999999999999999999999", "500"}};
    // Leaving the field trims spaces, drops leading zeros and then clamps: " 007 " gives 7, while
    // 000 is 0 and rises to the minimum 2. A number too long for an integer ends at the maximum,
    // not at the minimum as a blank does.
    for (const auto& e : ends) EXPECT_EQ(e.f->endEditing(QString::fromLatin1(e.text)), e.shown) << e.text;
    EXPECT_EQ(ma.placeholder(), "1~500");
    EXPECT_EQ((BVWholeNumberField{1, 10000}.placeholder()), "1~10000");
}

TEST_F(IndicatorSettingsFixture, EditorsCompareValuesAndSwitchesNeverColours) {
    // MA: the store's first line is 22559B; the restore table's is 26368D.
    BVIndicatorParameterEditor ma(BVIndicator::MA, store);
    ASSERT_EQ(ma.rows().size(), 8);
    EXPECT_EQ(ma.rows()[0].colorHex, "22559B");
    EXPECT_EQ(ma.rows()[7].title, "MA8");
    EXPECT_EQ(ma.rows()[0].field.max, 500);
    ma.restoreDefaults();
    EXPECT_EQ(ma.rows()[0].colorHex, "26368D");
    EXPECT_FALSE(ma.hasChanges());
    // The editor compares with the stored values and keeps no lasting mark of an edit: 21 is a
    // change, and going back to 20 undoes it. The switch of row 3 behaves the same.
    ma.setValue(2, "21");
    EXPECT_TRUE(ma.hasChanges());
    ma.setValue(2, "20");
    ma.setOpen(3, true);
    EXPECT_TRUE(ma.hasChanges());
    ma.setOpen(3, false);
    ma.setOpen(99, true); // outside the rows
    EXPECT_FALSE(ma.hasChanges());

    // Restore counts as an edit where the stored values differ from the restore values.
    store.saveSUPERModel({"14", "3"});
    // Built after the save above, so it starts from 14 and restoring to 10 leaves a difference
    // from the store.
    BVIndicatorParameterEditor super(BVIndicator::SUPER, store);
    super.restoreDefaults();
    EXPECT_TRUE(super.hasChanges());
    EXPECT_EQ(super.rows()[0].value, "10");

    // WR and KDJ restore colours of their own, which do not count as edits.
    BVIndicatorParameterEditor wr(BVIndicator::WR, store), kdj(BVIndicator::KDJ, store);
    wr.restoreDefaults();
    kdj.restoreDefaults();
    EXPECT_EQ(wr.rows()[0].colorHex, "FBEC5A");
    EXPECT_EQ(kdj.rows()[4].colorHex, "D0DD58");
    EXPECT_FALSE(wr.hasChanges());
    EXPECT_FALSE(kdj.hasChanges());
}

TEST_F(IndicatorSettingsFixture, SavesWriteTheirKeysAndANewStoreReadsThemBack) {
    BVIndicatorParameterEditor cyx(BVIndicator::CYX, store), boll(BVIndicator::BOLL, store), rsi(BVIndicator::RSI, store),
        macd(BVIndicator::MACD, store);
    cyx.setValue(0, "12");
    cyx.save();
    // Compared byte for byte, so the record must be compact JSON with the number kept as a string.
    EXPECT_EQ(values["CYXKey"], QByteArray(R"({"value":"12"})"));
    EXPECT_EQ(store.cyxModel.value, "12");

    // Two number rows come first and then the three line switches, which makes row 3 UPPER and row
    // 1 the width.
    ASSERT_EQ(boll.rows().size(), 5);
    EXPECT_EQ(boll.rows()[3].kind, BVIndicatorRow::Kind::lineSwitch);
    EXPECT_EQ(boll.rows()[3].title, "UPPER");
    boll.setOpen(3, false);
    boll.setValue(1, "3");
    boll.save();
    EXPECT_EQ(stored("BOLLKey").value("upperIsOpen"), false);
    EXPECT_EQ(stored("BOLLKey").value("width"), "3");
    // A save writes the whole record, including the colour that nobody edited.
    EXPECT_EQ(stored("BOLLKey").value("upperColorHex"), "C13A30");

    rsi.restoreDefaults();
    rsi.save();
    // RSI keeps one record per line, here the third, while MACD below puts its three numbers and
    // both lines into a single record.
    EXPECT_EQ(stored("RSIKey3"), (QJsonObject{{"isOpen", true}, {"colorHex", "C69041"}, {"value", "24"}}));

    macd.restoreDefaults();
    macd.save();
    EXPECT_EQ(stored("MACDKey"), (QJsonObject{{"sValue", "12"}, {"lValue", "26"}, {"mValue", "9"}, {"difIsOpen", true}, {"deaIsOpen", true},
                                              {"difColorHex", "77347E"}, {"deaColorHex", "F5CB6F"}}));

    // Reads the same map but discards writes, so whatever it holds was put there by the saves
    // above and it cannot alter them.
    const BVChartIndicatorManage again{{[this](const QString& k) { return values.count(k) ? values[k] : QByteArray(); },
                                        [](const QString&, const QByteArray&) {}}};
    EXPECT_EQ(again.cyxModel.value, "12");
    EXPECT_FALSE(again.boll.upperIsOpen);
    EXPECT_EQ(again.boll.width, "3");

    // A chart built afterwards draws the saved values.
    const BVChartSetup::State state{{ChartOption::supportResistance, ChartOption::boll}, false, 260, 2, false, &again};
    // Zero and an empty optional are values that no matching renderer leaves behind, so a missing
    // renderer fails the checks after the loop.
    int window = 0;
    std::optional<ChartLineSwitches::Boll> shown;
    for (const AnyChartRenderer& r : BVChartSetup::makeMainChartRenderers(state)) {
        if (auto* s = r.as<SupportLineChart>()) window = s->configuration.pivotWindow;
        if (auto* b = r.as<BOLLChart>()) shown = b->shownLines();
    }
    // The text 12 saved for CYX comes out as the pivot window of the support and resistance
    // renderer.
    EXPECT_EQ(window, 12);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->upperIsOpen);
    EXPECT_TRUE(shown->midIsOpen);
}

TEST_F(IndicatorSettingsFixture, OrderMovesWithinAGroupAndSwitchesClearTheShownFlag) {
    // Stored before the view model is built, so the rows used below are known: MA is main row 3
    // and EMA main row 4.
    BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), BVUserDefaultsKey::chartIndicatorOrderKey);
    BVIndicatorSettingsViewModel list;
    auto& o = list.order();
    // MA into the sub-chart group: refused, nothing stored, no tap.
    EXPECT_FALSE(o.move(0, 3, 1, 0));
    // The arguments of move are the group and row to take from, then the group and row to put
    // into. The order is read back from the defaults to show that a refusal writes nothing.
    EXPECT_EQ(BVUserDefaults::array(BVUserDefaultsKey::chartIndicatorOrderKey), BVUserDefaults::defaultIndicatorOrder());
    EXPECT_TRUE(sys::Haptics::recorded().isEmpty());
    // EMA above S&R: stored at once, one light tap, nothing posted until the screen is left.
    EXPECT_TRUE(o.move(0, 4, 0, 0));
    EXPECT_EQ(BVUserDefaults::array(BVUserDefaultsKey::chartIndicatorOrderKey),
              order({"EMA", "S&R", "SAR", "SUPER", "MA", "BOLL"}, {"VOL", "MACD", "KDJ", "RSI", "WR"}));
    EXPECT_EQ(sys::Haptics::recorded(), (QList<sys::Haptics::Feedback>{{sys::Haptics::Kind::ImpactLight, 1.0}}));
    EXPECT_EQ(settingPosts, 0);

    auto& defaults = sys::UserDefaults::standard();
    // Switching off clears both the switch and the shown flag. Switching on again sets only the
    // switch, so the indicator is available but not shown.
    o.setOn("SUPER", false);
    EXPECT_FALSE(defaults.boolValue("SUPER"));
    EXPECT_FALSE(defaults.boolValue("SUPERS"));
    o.setOn("SUPER", true);
    EXPECT_TRUE(defaults.boolValue("SUPER"));
    EXPECT_FALSE(defaults.boolValue("SUPERS"));
    o.setOn("VOL", false);

    o.restoreDefaults();
    EXPECT_EQ(o.list()[0].first(), "S&R");
    for (const char* name : {"S&R", "SAR", "SUPER", "MA", "EMA", "BOLL", "VOL", "MACD", "KDJ", "RSI", "WR"}) EXPECT_TRUE(defaults.boolValue(name)) << name;
    // Restoring turns every switch on, yet does not bring back the shown flag of VOL, which was
    // switched off above.
    EXPECT_FALSE(defaults.boolValue("VOLS"));
    EXPECT_EQ(settingPosts, 0);
    // One post covers the move, the switches and the restore together.
    list.leave();
    EXPECT_EQ(settingPosts, 1);

    // The eleven gears, from the fixed table; any other name opens nothing.
    EXPECT_EQ(BVIndicatorSettingsViewModel::parameterScreen("S&R"), "BVCYXViewController");
    EXPECT_EQ(BVIndicatorSettingsViewModel::parameterScreen("VOL"), "BVVOLViewController");
    // Six main and five sub-chart names; a name without a screen adds 0 and lowers the total below
    // 11.
    int found = 0;
    for (const QVariant& group : BVUserDefaults::defaultIndicatorOrder())
        for (const QString& name : group.toStringList()) found += BVIndicatorSettingsViewModel::parameterScreen(name) ? 1 : 0;
    EXPECT_EQ(found, 11);
    // Names are matched exactly, so neither a class name nor the lower-case form of a real
    // indicator finds a screen.
    EXPECT_FALSE(BVIndicatorSettingsViewModel::parameterScreen("BVLoginView"));
    EXPECT_FALSE(BVIndicatorSettingsViewModel::parameterScreen("ma"));
}

TEST_F(IndicatorSettingsFixture, DisplayPageAnnouncesEveryChange) {
    BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), BVUserDefaultsKey::chartIndicatorOrderKey);
    BVIndicatorLandscapeViewModel panel({&store});
    auto& display = panel.display();
    EXPECT_TRUE(display.move(0, 3, 0, 0));
    EXPECT_EQ(display.list()[0], QStringList({"MA", "S&R", "SAR", "SUPER", "EMA", "BOLL"}));
    EXPECT_TRUE(display.move(1, 2, 1, 2)); // same place: stored and posted all the same
    display.setOn("MA", false);
    // Two moves and one switch, each posted at once, unlike the settings list, which waits for
    // leave(). Only the two moves give a tap.
    EXPECT_EQ(settingPosts, 3);
    EXPECT_EQ(sys::Haptics::recorded().size(), 2);
    display.restoreDefaults();
    // Restoring posts once as a whole, not once per indicator.
    EXPECT_EQ(settingPosts, 4);
    EXPECT_TRUE(sys::UserDefaults::standard().boolValue("MA"));
}

TEST_F(IndicatorSettingsFixture, LandscapePanelOpensOnTheFirstMainIndicatorAndSavesThePickedOne) {
    EXPECT_EQ(BVIndicatorLandscapeViewModel::firstSavedMainIndicator(), "S&R"); // nothing stored
    // With an empty main group the answer stays S&R; VOL, first in the other group, is not taken
    // in its place.
    BVUserDefaults::set(QVariantList{QVariantList{}, QVariantList{"VOL"}}, BVUserDefaultsKey::chartIndicatorOrderKey);
    EXPECT_EQ(BVIndicatorLandscapeViewModel::firstSavedMainIndicator(), "S&R");
    BVUserDefaults::set(order({"MA", "S&R"}, {"VOL"}), BVUserDefaultsKey::chartIndicatorOrderKey);
    BVIndicatorLandscapeViewModel panel({&store});
    EXPECT_EQ(panel.classKey(), "MA");

    // Edit MA, pick SAR: only the picked indicator counts, and only it is saved.
    panel.currentEditor()->setValue(0, "7");
    EXPECT_TRUE(panel.currentHasChanges());
    // Selecting changes which editor is current, so the 7 typed for MA no longer counts as a
    // change and is not saved.
    panel.select("SAR");
    EXPECT_EQ(panel.currentEditor()->indicator(), BVIndicator::SAR);
    EXPECT_FALSE(panel.currentHasChanges());
    panel.currentEditor()->setValue(1, "30");
    EXPECT_TRUE(panel.currentHasChanges());
    EXPECT_TRUE(panel.save());
    EXPECT_EQ(store.ma1.value, "5");
    // The MA record holds its starting value, and the abandoned 7 reached neither it nor the model
    // above.
    EXPECT_EQ(stored("MAKey1").value("value"), "5");
    EXPECT_EQ(stored("SARKey").value("min"), "30");
    EXPECT_EQ(store.sar.max, "20"); // no rule ties the factors
    EXPECT_EQ(parameterPosts, 1);
    EXPECT_EQ(BVProgressHUD::shared()->text(), "Saved");

    // Restore on the picked indicator is an unsaved edit only where the values differ.
    panel.select("SUPER");
    // The stored SUPER values already equal the restore values, so this leaves nothing to save.
    panel.restoreCurrent();
    EXPECT_FALSE(panel.currentHasChanges());
    store.saveBOLLModel({"30", "2", true, true, true, "499D54", "C13A30", "F0A964"});
    // A second panel, built after 30 was stored for BOLL, so that restoring moves away from a
    // stored value.
    BVIndicatorLandscapeViewModel again({&store});
    again.select("BOLL");
    again.restoreCurrent();
    EXPECT_TRUE(again.currentHasChanges());
    // An unknown name leaves no current editor, and save() then returns false and posts nothing:
    // the count stays at 1.
    panel.select("NOPE");
    EXPECT_EQ(panel.currentEditor(), nullptr);
    EXPECT_FALSE(panel.save());
    EXPECT_EQ(parameterPosts, 1);

    // The list is as wide as the inset plus the wider of 74 and the title plus 12.
    EXPECT_DOUBLE_EQ(BVIndicatorLandscapeViewModel::listWidth(0, 40, 74, 12), 74);
    // 70 plus 12 is 82, wider than 74, and the inset 44 brings it to 126. Above, 40 plus 12 is
    // only 52, so 74 wins.
    EXPECT_DOUBLE_EQ(BVIndicatorLandscapeViewModel::listWidth(44, 70, 74, 12), 126);
}
