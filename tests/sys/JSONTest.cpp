/*
 * Parses small JSON texts and checks that sys::JSON answers with values instead of failures. A
 * subscript that finds nothing gives a JSON that does not exist, and that result can be
 * subscripted and read in turn. The opt getters report a missing or unusable value as
 * std::nullopt, while the Value getters put a default or an empty container in its place. The same
 * lenient reading is then checked for scalars, containers, text written back and invalid input.
 */
#include "sys/JSON.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using sys::JSON;

TEST(JSON, SubscriptsNeverFail) {
    const JSON j = JSON::parse(R"({"data":{"list":[{"id":1},null]},"n":5})");
    EXPECT_EQ(j["data"]["list"][0]["id"].intValue(), 1);
    // A null written in the text both exists and is null, so exists() is what tells it from an
    // element that is not there.
    EXPECT_TRUE(j["data"]["list"][1].exists());
    EXPECT_TRUE(j["data"]["list"][1].isNull());

    // The misses are an absent key, a chain below one, the index 2 in a list of two, a negative
    // index, a key and an index into a number, and an index into an object, at the root and
    // deeper.
    const JSON missing[] = {j["nope"], j["nope"]["deeper"][3], j["data"]["list"][2], j["data"]["list"][-1],
                            j["n"]["key"], j["n"][0], j[0], j["data"]["list"][0][0]};
    for (const JSON& m : missing) {
        EXPECT_FALSE(m.exists());
        EXPECT_TRUE(m.isNull());
        EXPECT_EQ(m.intValue(), 0);
        EXPECT_EQ(m.intValue(-1), -1);
        EXPECT_EQ(m.stringValue(), "");
        // QString compares a null string equal to an empty one, so the check above cannot tell
        // them apart. stringValue() has to give an empty string that is not null, string() a null
        // one.
        EXPECT_FALSE(m.stringValue().isNull());
        EXPECT_TRUE(m.string().isNull());
        EXPECT_FALSE(m.optDouble());
        EXPECT_TRUE(m.arrayValue().isEmpty());
        EXPECT_TRUE(m.dictionaryValue().isEmpty());
        EXPECT_TRUE(m.rawString().isNull());
    }
}

TEST(JSON, ScalarsReadLeniently) {
    struct Case {
        const char* json;
        std::optional<QString> string;
        std::optional<qint64> integer;
        std::optional<double> number;
        std::optional<bool> boolean;
    };
    // Fractions are cut toward zero, so -12.7 gives -12, and 1e300 stops at the largest qint64.
    // 9007199254740993 has no exact double and reads as 9007199254740992.0, so the integer must
    // not be taken by way of a double.
    const Case cases[] = {
        {"12", "12", 12, 12.0, true},
        {"12.0", "12", 12, 12.0, true},
        {"-12.7", "-12.7", -12, -12.7, true},
        {"0.1", "0.1", 0, 0.1, true},
        {"0", "0", 0, 0.0, false},
        {"1700000000123", "1700000000123", 1700000000123, 1700000000123.0, true},
        {"9007199254740993", "9007199254740993", 9007199254740993, 9007199254740992.0, true},
        {"1e300", "1" + QString(300, '0'), std::numeric_limits<qint64>::max(), 1e300, true},
        {R"("12")", "12", 12, 12.0, true},
        {R"(" 3.5 ")", " 3.5 ", 3, 3.5, true},
        {R"("1e3")", "1e3", 1000, 1000.0, true},
        {R"("9007199254740993")", "9007199254740993", 9007199254740993, 9007199254740992.0, true},
        {R"("abc")", "abc", std::nullopt, std::nullopt, std::nullopt},
        {R"("")", "", std::nullopt, std::nullopt, std::nullopt},
        {R"("nan")", "nan", std::nullopt, std::nullopt, std::nullopt},
        {R"("true")", "true", std::nullopt, std::nullopt, true},
        {R"("No")", "No", std::nullopt, std::nullopt, false},
        {"true", "true", 1, 1.0, true},
        {"false", "false", 0, 0.0, false},
        {"null", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"{}", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JSON j = JSON::parse(c.json);
        // This holds for the "null" row too: parsed text that says null is a value that exists.
        ASSERT_TRUE(j.exists());
        EXPECT_EQ(j.optString(), c.string);
        EXPECT_EQ(j.optInt(), c.integer);
        EXPECT_EQ(j.optDouble(), c.number);
        EXPECT_EQ(j.optBool(), c.boolean);
    }
}

TEST(JSON, IteratesArraysAndObjects) {
    const JSON j = JSON::parse(R"({"list":[3,"4",{"x":5}],"obj":{"b":2,"a":"1"}})");
    const QList<JSON> list = j["list"].arrayValue();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(j["list"].size(), 3);
    EXPECT_EQ(list[1].intValue(), 4);
    EXPECT_EQ(list[2]["x"].intValue(), 5);

    const QMap<QString, JSON> obj = j["obj"].dictionaryValue();
    EXPECT_EQ(obj.keys(), (QStringList{"a", "b"}));
    EXPECT_EQ(obj["a"].intValue() + obj["b"].intValue(), 3);
    // The text names "b" before "a", yet keys() gives them sorted, in the same order as the QMap
    // above.
    EXPECT_EQ(j["obj"].keys(), (QStringList{"a", "b"}));
    EXPECT_TRUE(j["obj"].contains("a"));
    EXPECT_FALSE(j["list"].contains("a"));
    EXPECT_TRUE(j["obj"].arrayValue().isEmpty());
    EXPECT_TRUE(j["list"].dictionaryValue().isEmpty());
}

TEST(JSON, WritesBackToText) {
    const QByteArray text = R"({"a":[1,2.5,"x\"y"],"b":null,"c":{"d":true}})";
    const JSON j = JSON::parse(text);
    // The text has no spaces and its keys are already in sorted order, which is what lets the
    // round trip be compared byte for byte.
    EXPECT_EQ(j.rawString().toUtf8(), text);
    EXPECT_EQ(JSON::parse(j["a"].rawString().toUtf8()), j["a"]);
    // Text is given as it is by rawString(), quoted and escaped by toJson().
    EXPECT_EQ(j["a"][2].rawString(), "x\"y");
    EXPECT_EQ(j["a"][2].toJson(), R"("x\"y")");
    EXPECT_EQ(j["a"][1].rawString(), "2.5");
    EXPECT_EQ(j["b"].rawString(), "null");
    EXPECT_EQ(JSON().toJson(), "null");
    EXPECT_EQ(JSON::fromVariant(QVariantMap{{"k", 1}}).toJson(), R"({"k":1})");
}

TEST(JSON, InvalidTextIsAValueNotAFailure) {
    // "1,2" and "[1] [2]" begin with a complete value; what follows it makes the whole text
    // invalid.
    for (const char* bad : {"", "{", "1,2", "[1] [2]", "{\"a\":}", "nul"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(JSON::parse(bad).exists());
        const auto parsed = JSON::tryParse(bad);
        ASSERT_FALSE(parsed.has_value());
        EXPECT_FALSE(parsed.error().isEmpty());
    }
    EXPECT_EQ(JSON::parse("\"plain\"").stringValue(), "plain");
    EXPECT_EQ(JSON::parse(" 42 ").intValue(), 42);
}
