// The envelope's text: byte for byte what serialising it as one JSON document writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/Reply.h"

namespace {

using nlohmann::json;

std::string asOneDocument(const server::Reply& r) {
    json j;
    j["info"] = {{"errcode", r.errcode}, {"type", r.type}, {"flag", r.flag}};
    if (!r.resultText.empty())
        j["result"] = json::parse(r.resultText);
    else
        j["result"] = r.result.is_object() ? r.result : json::object();
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

TEST(ReplyTest, TextIsTheEnvelopeSerialisedWhole) {
    struct Case {
        const char* name;
        server::Reply reply;
    };
    server::Reply nested;
    nested.flag = "game_info";
    nested.result = {{"svrtime", 1773144000},
                     {"king", {{"nick", "요리왕"}, {"vote", 3}, {"regdt", "2026-03-10 12:00:00"}}},
                     {"none", nullptr},
                     {"rank", json::array({1, "two", 3.5})}};
    server::Reply escaped = server::Reply::refuse("E1001");
    escaped.type = "quote \" backslash \\ tab \t";
    escaped.result = {{"nick", std::string("bad \xff utf-8")}};
    server::Reply notObject;
    notObject.result = json::array({1, 2});
    server::Reply badFlag;
    badFlag.flag = std::string("\xc3", 1);
    server::Reply written;
    written.flag = "game_info";
    written.result = {{"not", "this"}};
    written.resultText = R"({"king":null,"svrtime":1773144000})";
    server::Reply escapedWritten = escaped;
    escapedWritten.resultText = R"({"nick":"\\"})";
    const Case cases[] = {{"empty", server::Reply()},
                          {"nested result", nested},
                          {"escapes and invalid UTF-8", escaped},
                          {"a result that is no object", notObject},
                          {"invalid UTF-8 in the envelope", badFlag},
                          {"a result written as text", written},
                          {"escapes in the envelope of a written result", escapedWritten}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.reply.dump(), asOneDocument(c.reply)) << c.name;
        // Taken from a result written in room too small for the envelope, and in room enough.
        server::Reply tight = c.reply;
        server::Reply roomy = c.reply;
        roomy.resultText.reserve(1024);
        EXPECT_EQ(std::move(tight).take(), asOneDocument(c.reply)) << c.name << ", taken";
        EXPECT_EQ(std::move(roomy).take(), asOneDocument(c.reply)) << c.name << ", taken with room";
    }
    EXPECT_EQ(server::Reply().dump(),
              R"({"info":{"errcode":"TRUE","flag":"","type":""},"result":{}})");
}

}  // namespace
