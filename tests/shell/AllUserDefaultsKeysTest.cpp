/*
 * Walks the whole list of settings keys to check that each raw text is filled, unique and leads
 * back to its key, then pins three texts and the exactness of the reverse lookup.
 */
#include "shell/keys/BVAllUserDefaultsKeys.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "home/keys/BVHomeUserDefaultsKeys.h"

#include <QSet>
#include <gtest/gtest.h>

namespace K = BVUserDefaultsKey;

TEST(BVUserDefaultsKey, RawValuesAreUniqueAndRoundTrip) {
    QSet<QString> seen;
    for (K::Key key : BVUserDefaults::allKeys()) {
        const QString raw = BVUserDefaults::rawValue(key);
        ASSERT_FALSE(raw.isEmpty());
        EXPECT_FALSE(seen.contains(raw)) << raw.toStdString();
        seen.insert(raw);
        EXPECT_EQ(BVUserDefaults::keyFromRawValue(raw), key);
    }
    // The loop would accept a respelling that stays unique, so these three are pinned letter for
    // letter.
    EXPECT_EQ(BVUserDefaults::rawValue(K::token), "BVTokenKey");
    EXPECT_EQ(BVUserDefaults::rawValue(K::CYXS), "S&RS");
    EXPECT_EQ(BVUserDefaults::rawValue(K::homeActiveKey), "HomeActideKey");
}

TEST(BVUserDefaultsKey, BuildsOnlyFromExactText) {
    EXPECT_EQ(BVUserDefaults::keyFromRawValue("VOLS"), K::VOLS);
    // Other case, a trailing space and empty text each give no key.
    EXPECT_FALSE(BVUserDefaults::keyFromRawValue("vols"));
    EXPECT_FALSE(BVUserDefaults::keyFromRawValue("VOLS "));
    EXPECT_FALSE(BVUserDefaults::keyFromRawValue(""));
}
