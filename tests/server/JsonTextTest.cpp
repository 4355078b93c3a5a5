// Request objects read without a tree read as the tree of the same text does; replies written
// without a tree are the text the tree's serialiser writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "server/JsonInput.h"
#include "server/JsonWriter.h"

namespace {

using nlohmann::json;
using server::JsonInput;

// Builds an object of n + 1 members: m0 to m(n-1), each the number 1, then the text "a" at the
// very end. members(2) gives {"m0":1,"m1":1,"a":"last"}. n has to be at least 1, since the comma
// before "a" is written regardless.
std::string members(int n) {
    std::string s = "{";
    for (int i = 0; i < n; ++i) s += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + "1";
    return s + ",\"a\":\"last\"}";
}

// Each text is checked twice: whether flat() takes it at all and, if so, whether its fields read
// as getText() reads them from the tree. The false cases include valid JSON such as 1.5 or a
// nested object, because flat() accepts only part of the language.
TEST(JsonTextTest, AFlatReadingHoldsWhatTheTreeHolds) {
    struct Case {
        const char* name;
        std::string text;
        bool flat;  // read without a tree
    };
    // Some cases sit in pairs on either side of a limit: 18 digits are read flat and 19 are not,
    // 16 members are and 17 are not.
    const Case cases[] = {
        {"as the game writes it",
         R"({"custno":"12","flag":"game_info","token":"0123456789abcdef0123456789abcdef"})", true},
        {"spaces everywhere", " \t\r\n{ \"a\" : \"x y\" ,\n\"n\":\t7 }\n", true},
        {"empty", "{}", true},
        {"empty with spaces", " { } ", true},
        {"empty text", R"({"a":""})", true},
        {"zero", R"({"n":0})", true},
        {"negative", R"({"n":-5})", true},
        {"eighteen digits", R"({"n":123456789012345678,"a":"-123456789012345678"})", true},
        {"a repeated name: the last counts", R"({"a":"1","n":2,"a":"3"})", true},
        {"a repeated name, a number last", R"({"a":"1","a":3})", true},
        {"a text too long for its field", R"({"flag":")" + std::string(40, 'f') + "\"}", true},
        {"sixteen members", members(15), true},
        {"seventeen members", members(16), false},
        {"minus zero", R"({"n":-0})", false},
        {"nineteen digits", R"({"n":1234567890123456789})", false},
        {"a fraction", R"({"n":1.5})", false},
        {"an exponent", R"({"n":1e3})", false},
        {"an escape", R"({"a":"\u0041"})", false},
        {"an escaped quote", R"({"a":"say \"hi\""})", false},
        {"an escape in a name", R"({"\u0061":"1"})", false},
        {"non-ASCII", R"({"a":"요리"})", false},
        {"delete byte", "{\"a\":\"\x7f\"}", false},
        {"nested object", R"({"a":{"n":1}})", false},
        {"array", R"({"a":[1]})", false},
        {"true", R"({"a":true})", false},
        {"null", R"({"a":null})", false},
        {"byte order mark", "\xEF\xBB\xBF{\"a\":\"1\"}", false},
        // Not JSON at all: neither reading takes them.
        {"leading zero", R"({"n":01})", false},
        {"a lone minus", R"({"n":-})", false},
        {"trailing comma", R"({"a":"1",})", false},
        {"no colon", R"({"a" "1"})", false},
        {"no comma", R"({"a":"1" "b":"2"})", false},
        {"a number run into a text", R"({"a":1"b":"2"})", false},
        {"trailing bytes", R"({"a":"1"}x)", false},
        {"two objects", R"({"a":"1"}{})", false},
        {"unterminated text", R"({"a":"1)", false},
        {"unterminated object", R"({"a":"1")", false},
        {"a control byte", "{\"a\":\"\x01\"}", false},
        {"a NUL", std::string("{\"a\":\"\0\"}", 8), false},
        {"a name that is a number", R"({1:"1"})", false},
        {"not an object", R"(["a"])", false},
        {"nothing", "", false},
    };
    // Every field is asked of every text read flat, so absent names and numbers are compared too.
    // The length limit belongs to the question, not to the reading: 40 letters under "flag" exceed
    // its 32, yet flat() must still take that text.
    const struct {
        const char* key;
        size_t max;
    } fields[] = {{"custno", 18}, {"flag", 32}, {"token", 64}, {"a", 64}, {"n", 32}, {"m3", 8}};
    for (const Case& c : cases) {
        auto flat = JsonInput::flat(c.text);
        EXPECT_EQ(flat.has_value(), c.flat) << c.name;
        if (!flat) continue;
        auto tree = JsonInput::parse(c.text, 1 << 20);
        // The tree is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(tree && tree->is_object()) << c.name << ": read flat, but no JSON object";
        for (const auto& f : fields) {
            std::optional<std::string> got;
            // The view is copied into a string so that both sides compare by content; got stays
            // empty when flat gives nothing.
            if (auto view = flat->text(f.key, f.max)) got = std::string(*view);
            EXPECT_EQ(got, JsonInput::getText(*tree, f.key, f.max)) << c.name << ": " << f.key;
        }
    }
}

TEST(JsonTextTest, TheWriterWritesWhatTheTreeSerialiserWrites) {
    const json values[] = {0,
                           -1,
                           INT64_MIN,
                           INT64_MAX,
                           "",
                           "plain text 123",
                           "quote \" and backslash \\",
                           "tab \t line\n return\r control \x01 and \x1f",
                           "delete \x7f",
                           "요리왕",
                           "bad \xff utf-8 \xc3",
                           nullptr,
                           json::object(),
                           {{"b", 1}, {"a", {{"c", "d"}}}, {"e", json::array({1, "f"})}}};
    // Compact output with UTF-8 left unescaped. The replace handler puts U+FFFD in place of
    // invalid bytes, where the default handler would throw on the "bad \xff" value.
    auto byTree = [](const json& v) {
        return v.dump(-1, ' ', false, json::error_handler_t::replace);
    };
    for (const json& v : values) {
        std::string out;
        server::JsonWriter w(out);
        w.beginObject().key("x");
        if (v.is_number_integer())
            w.value(v.get<int64_t>());
        else if (v.is_string())
            w.value(std::string_view(v.get_ref<const std::string&>()));
        else if (v.is_null())
            w.null();
        else
            w.tree(v);
        // A second member after each kind of value shows that the writer puts the comma there
        // whichever call wrote the value.
        w.key("y").value(int64_t{1}).endObject();
        // The tree keeps its members sorted by name, so the writer's calls have to come in
        // alphabetical order for the texts to match.
        EXPECT_EQ(out, byTree({{"x", v}, {"y", 1}})) << v.dump();
    }
    // Objects inside objects: a comma between members, none after an opening brace.
    std::string out;
    server::JsonWriter w(out);
    w.beginObject().key("a").beginObject().endObject().key("b").beginObject();
    w.key("c").null().key("d").beginObject().key("e").value("f").endObject().endObject();
    w.key("g").raw("[1,2]").endObject();
    // Both sides should be {"a":{},"b":{"c":null,"d":{"e":"f"}},"g":[1,2]}.
    EXPECT_EQ(out, byTree({{"a", json::object()},
                           {"b", {{"c", nullptr}, {"d", {{"e", "f"}}}}},
                           {"g", json::array({1, 2})}}));
}

}  // namespace
