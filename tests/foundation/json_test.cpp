/*
 * Pins down the JSON layer at two levels: the loose value tree, and the serializer that maps
 * structs with declared fields to indented text and back. The serializer tests share one sample
 * struct with a field of each supported kind, including itself, so nesting is covered too.
 * Together they fix what is tolerated on reading, what raises JsonError, and how numbers and times
 * are rounded when written.
 */
#include <gmock/gmock.h>

#include <limits>

#include "foundation/json/json_field_serializer.h"

namespace harvelle {
namespace {

using JsonFieldSerializer::Deserialize;
using JsonFieldSerializer::Serialize;
using testing::ElementsAre;

HARVELLE_NAMED_ENUM(Fruit, Apple, Pear)

struct Sample {
    // Not zero, so that a default that was kept can be told from a value that was reset.
    int count = 7;
    float ratio = 1;
    bool flag = false;
    NullableString text;
    Fruit fruit = Fruit::Apple;
    DateTime time;
    NullableList<int> numbers;
    std::shared_ptr<Sample> next;

    HARVELLE_JSON_FIELDS(count, ratio, flag, text, fruit, time, numbers, next)
};

// Cuts one field's value out of the indented text: from behind the first ": " after the key up to
// the next comma at a line end. For a line "ratio": 0.123, it gives 0.123. It suits only values
// without such a comma inside, and finds the first place where the key's name occurs.
std::string Written(const Sample& sample, std::string_view key) {
    const std::string text = Serialize(sample);
    const size_t start = text.find(": ", text.find(key)) + 2;
    return text.substr(start, text.find(",\n", start) - start);
}

TEST(JsonValue, WritesAndReadsEveryKindInOrder) {
    JsonValue value = JsonValue::Object{{"z", nullptr}, {"list", JsonValue::Array{1, -2.5, true, "é"}}};
    // Setting an existing key replaces its value in place, while a new key goes to the end. Append
    // turns a null into an array. The large integer is above 2^53, so it would lose its last digit
    // if it passed through a double.
    value.Set("a", JsonValue::Object{}).Set("z", JsonValue().Append(std::int64_t{638000000000000001}));
    EXPECT_EQ(value.ToJson(), R"({"z":[638000000000000001],"list":[1,-2.5,true,"é"],"a":{}})");
    EXPECT_EQ(JsonValue::Parse(value.ToIndentedJson()), value);
    EXPECT_EQ(value.Find("Z"), nullptr);
    EXPECT_THROW(value.At("list").At("z"), JsonError);
}

TEST(JsonValue, OnlyTheLooseAccessorsConvert) {
    EXPECT_EQ(JsonValue("12").ToInt(), 12);
    EXPECT_TRUE(JsonValue(1).ToBool());
    EXPECT_FALSE(JsonValue("false").ToBool());
    EXPECT_EQ(JsonValue(12).ToText(), "12");
    EXPECT_THROW(JsonValue("12").AsInt(), JsonError);
    EXPECT_THROW(JsonValue("twelve").ToInt(), JsonError);
    EXPECT_THROW(JsonValue().ToBool(), JsonError);
}

TEST(JsonValue, WhateverIsWrittenCanBeReadBack) {
    // Two of these have no JSON form and change on the way: the byte that is not UTF-8 becomes
    // U+FFFD, and infinity becomes 0.
    const JsonValue odd = JsonValue::Array{"a\"\\\n\x01\xff", std::numeric_limits<double>::infinity(), 1e300, 5e-324};
    EXPECT_THAT(JsonValue::Parse(odd.ToJson()).AsArray(), ElementsAre("a\"\\\n\x01\uFFFD", 0, 1e300, 5e-324));
}

TEST(Serializer, WritesFloatsAtThreeDecimalsAndStably) {
    // At least one decimal remains, as in 3.0, and a negative number that rounds to zero loses its
    // sign.
    const std::pair<float, const char*> cases[]{{0.1234f, "0.123"}, {2.9996f, "3.0"},  {3, "3.0"},
                                                {5.8924f, "5.892"}, {-0.0001f, "0.0"}, {-100.5f, "-100.5"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Written({.ratio = value}, "ratio"), text);
    // Reading a written float and writing it again must give the same text, whatever its size.
    for (float value = 0.0005f; value < 1e9f; value *= 1.07f) {
        const std::string text = Serialize(Sample{.ratio = value});
        EXPECT_EQ(Serialize(*Deserialize<Sample>(text)), text);
    }
    // Rounding happens only on writing; a value that is read keeps its full precision.
    EXPECT_EQ(Deserialize<Sample>(R"({"ratio": 0.1234})")->ratio, 0.1234f);
}

TEST(Serializer, TellsNullFromEmptyAndNamesEnumerators) {
    EXPECT_EQ(Written({}, "text"), "null");
    EXPECT_EQ(Written({.text = ""}, "text"), "\"\"");
    EXPECT_EQ(Written({}, "numbers"), "null");
    EXPECT_EQ(Written(*Deserialize<Sample>(R"({"numbers": []})"), "numbers"), "[]");
    EXPECT_EQ(Written({.fruit = Fruit::Pear}, "fruit"), "\"Pear\"");
    // A value without an enumerator is written as its number.
    EXPECT_EQ(Written({.fruit = Fruit{9}}, "fruit"), "9");
}

// A missing key keeps the default 7, but an explicit null sets the float to 0 rather than to its
// default 1. A null in the number list is skipped, 2.0 passes as an integer, enumerators may come
// as numbers or in another case, and unknown keys are ignored. Blank text and null give no object
// instead of an error.
TEST(Serializer, ReadsKeysInAnyOrderAndCaseAndKeepsDefaults) {
    const auto sample = Deserialize<Sample>(
        R"({"NEXT": {"fruit": 1}, "other": [{}], "Fruit": "pear", "numbers": [1, null, 2.0], "ratio": null})");
    EXPECT_EQ(sample->count, 7);
    EXPECT_EQ(sample->ratio, 0);
    EXPECT_EQ(sample->fruit, Fruit::Pear);
    EXPECT_EQ(sample->next->fruit, Fruit::Pear);
    EXPECT_THAT(sample->numbers, ElementsAre(1, 2));
    for (const char* text : {"", " \n", "null"}) EXPECT_EQ(Deserialize<Sample>(text), nullptr);
}

TEST(Serializer, RejectsMalformedAndMistypedDocuments) {
    // Nesting 100,000 deep must end in a JsonError and not exhaust the stack, also below a key
    // that the struct does not know.
    std::string chain;
    for (int i = 0; i < 100'000; ++i) chain += R"({"next":)";
    const std::string texts[]{
        "<html>",
        "{} {}",
        std::string("{}\0x", 4),
        "[]",
        R"({"count": "1"})",
        R"({"count": null})",
        R"({"count": 1.5})",
        R"({"count": 2147483648})",
        R"({"ratio": 1e999})",
        R"({"flag": null})",
        R"({"text": 1})",
        "{\"text\": \"\xff\"}",
        R"({"fruit": "Plum"})",
        R"({"fruit": null})",
        R"({"time": "2023-02-29T00:00:00Z"})",
        R"({"numbers": {}})",
        R"({"next": 3})",
        chain + "null" + std::string(100'000, '}'),
        R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& text : texts) EXPECT_THROW(Deserialize<Sample>(text), JsonError) << text.substr(0, 40);
}

TEST(Serializer, AnErrorNamesItsPlace) {
    EXPECT_THAT([] { Deserialize<Sample>(R"({"next": {"numbers": [1, "x"]}})"); },
                testing::ThrowsMessage<JsonError>("next.numbers[1]: expected a number, found a text"));
}

TEST(DateTime, ReadsIsoTextsAndWritesThemInUtc) {
    // A time without a zone counts as UTC, and an offset is subtracted: 00:30 at +01:00 on 1 March
    // is 23:30 the day before. Fractions are cut to seven digits, the size of one tick, and lose
    // their trailing zeros.
    const std::pair<const char*, const char*> cases[]{
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
        {"2024-02-29T13:05:10.2500Z", "2024-02-29T13:05:10.25Z"},
        {"2024-02-29T13:05:09.123456789", "2024-02-29T13:05:09.1234567Z"},
        {"2024-03-01T00:30:00+01:00", "2024-02-29T23:30:00Z"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), written);
    EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:00Z")->mTicks, 621'355'968'000'000'000);
    for (const char* text : {"", "today", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00Zx"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace harvelle
