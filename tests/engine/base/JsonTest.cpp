/*
 * Covers the JSON parser from accepted text through member order and number kinds to the messages
 * of its errors. Accepted values are read back through the accessors, and one is dumped and parsed
 * again to show that nothing is lost. Refused texts must throw a JsonError that names the cause or
 * the place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Json.h"

namespace {

// A depth of 2 gives "[[]]", so the depth counts the outermost array too.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(JsonTest, ParsesEveryKindAndKeepsTheOrderOfMembers) {
    const Json value = Json::Parse(R"(// a comment
        {"b": [1, -2, 2.5, 18446744073709551615], "a": {"t": true, "n": null, "s": "\u00e9"}, "z": ""})");
    ASSERT_TRUE(value.IsObject());
    std::vector<std::string> keys;
    for (const Json::Member& member : value.Members()) keys.push_back(member.key);
    EXPECT_THAT(keys, testing::ElementsAre("b", "a", "z"));
    EXPECT_EQ(value["b"][0].AsInt(), 1);
    EXPECT_EQ(value["b"][1].GetKind(), Json::Kind::Integer);
    EXPECT_EQ(value["b"][2].AsDouble(), 2.5);
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer, so it is kept as a
    // real number.
    EXPECT_EQ(value["b"][3].GetKind(), Json::Kind::Real);
    EXPECT_TRUE(value["a"]["t"].AsBool());
    EXPECT_TRUE(value["a"]["n"].IsNull());
    EXPECT_EQ(value["a"]["s"].AsString(), "\xC3\xA9");
    EXPECT_EQ(Json::Parse(value.Dump()), value);
}

TEST(JsonTest, ARepeatedMemberKeepsItsFirstPlaceAndTakesTheLastValue) {
    for (const int members : {3, 40}) {
        SCOPED_TRACE(members);
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += fmt::format("\"k{}\": {}, ", i, i);
        text += "\"k1\": \"again\", \"last\": 0}";
        const Json value = Json::Parse(text);
        // The repeated k1 adds no entry: with 3 members the list is k0, k1, k2 and last, which
        // makes 4.
        EXPECT_EQ(value.Size(), static_cast<std::size_t>(members + 1));
        EXPECT_EQ(value.Members()[1].key, "k1");
        EXPECT_EQ(value["k1"].AsString(), "again");
        EXPECT_EQ(value.Members().back().key, "last");
    }
}

TEST(JsonTest, RefusesMalformedTextAndTextNestedTooDeeply) {
    EXPECT_EQ(Json::Parse(Nested(200)).Size(), 1u);
    // The object takes up one level, so 199 arrays inside it just reach the limit of 200 and one
    // more goes over it.
    EXPECT_EQ(Json::Parse("{\"a\":" + Nested(199) + "}")["a"].Size(), 1u);
    // Columns count from 1: the brace after the stray comma is the ninth character, and "[1, 2"
    // runs out just past its fifth.
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {Nested(201), "nested too deeply"},    {"{\"a\":" + Nested(200) + "}", "nested too deeply"},
        {Nested(100000), "nested too deeply"}, {"{\"a\": 1,}", "line 1, column 9"},
        {"[1, 2", "line 1, column 6"},         {"", "unexpected end of input"},
        {"{} {}", "unexpected '{'"},
    };
    for (const auto& [text, says] : cases) {
        // Cut short because the longest case is 200000 characters.
        SCOPED_TRACE(text.substr(0, 40));
        try {
            Json::Parse(text);
            ADD_FAILURE() << "parsed";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(says));
        }
    }
}
