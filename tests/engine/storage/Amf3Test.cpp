/*
 * Pins the AMF3 encoder and decoder to exact bytes, then checks that they undo each other. Most
 * tests build a Value or a byte list by hand, pass it through amf3::encode or amf3::decodeAll and
 * compare with the expected other side. Hand-written bytes are used where the decoder must accept
 * or refuse forms such as references to objects and traits. The failing inputs also check the
 * error text, and the last groups bound nesting depth and the growth that references can cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Amf3.h"

namespace engine::storage {
namespace {

using Bytes = std::vector<uint8_t>;

// Takes ints so that hex literals and characters can be mixed in one list without a cast at each
// use. Only the low 8 bits of an entry are kept.
Bytes bytesOf(std::initializer_list<int> list) {
    Bytes b;
    for (int x : list) b.push_back(static_cast<uint8_t>(x));
    return b;
}

// Starts from an Object, so an empty list still gives an object and not a null value. Members are
// set in list order, and the byte-exact option test relies on that order: sound is written before
// music.
Value obj(std::initializer_list<std::pair<const char*, Value>> members) {
    Value v{Object{}};
    for (const auto& [k, m] : members) v.set(k, m);
    return v;
}

// Integers are marker 0x04 and a 29-bit number, 7 bits a byte with the high bit meaning more
// follow, except that a fourth byte carries 8 bits. So 128 is 0x81 0x00, and 0x200000 is the first
// to need four bytes. The cases sit on both sides of each length change and of the signed range,
// -(1 << 28) to (1 << 28) - 1; beyond it the value becomes marker 0x05 and a big-endian double.
TEST(Amf3Test, GoldenNumbers) {
    struct Case {
        Value value;
        Bytes bytes;
    } cases[] = {
        {Value(0), bytesOf({0x04, 0x00})},
        {Value(127), bytesOf({0x04, 0x7F})},
        {Value(128), bytesOf({0x04, 0x81, 0x00})},
        {Value(0x3FFF), bytesOf({0x04, 0xFF, 0x7F})},
        {Value(0x4000), bytesOf({0x04, 0x81, 0x80, 0x00})},
        {Value(0x1FFFFF), bytesOf({0x04, 0xFF, 0xFF, 0x7F})},
        {Value(0x200000), bytesOf({0x04, 0x80, 0xC0, 0x80, 0x00})},
        {Value(-1), bytesOf({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
        {Value((1 << 28) - 1), bytesOf({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
        {Value(-(1 << 28)), bytesOf({0x04, 0xC0, 0x80, 0x80, 0x00})},
        {Value(1 << 28), bytesOf({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0})},
        {Value(-(1 << 28) - 1), bytesOf({0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0})},
        {Value(2.5), bytesOf({0x05, 0x40, 0x04, 0, 0, 0, 0, 0, 0})},
        {Value(3.0), bytesOf({0x04, 0x03})},  // a whole double is written as an integer
        {Value(nullptr), bytesOf({0x01})},
        {Value(false), bytesOf({0x02})},
        {Value(true), bytesOf({0x03})},
    };
    // The 3.0 case comes back through the integer marker, so it also needs the decoded value to
    // compare equal to the double it started from.
    for (const auto& c : cases) {
        EXPECT_EQ(amf3::encode(c.value), c.bytes);
        auto back = amf3::decodeAll(c.bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c.value);
    }
}

TEST(Amf3Test, OptionObjectIsTwentyBytes) {
    // 0x0A is the object marker and the first 0x0B an inline dynamic trait with no sealed members;
    // 0x01 is its empty class name. The next 0x0B is a string length, 5 << 1 | 1 = 11. The last
    // 0x01, an empty member name, ends the object. The sizes add up as 3 + 8 + 8 + 1 = 20.
    const Bytes expected = bytesOf({0x0A, 0x0B, 0x01, 0x0B, 's', 'o', 'u', 'n',  'd',  0x04,
                                    0x01, 0x0B, 'm',  'u',  's', 'i', 'c', 0x04, 0x01, 0x01});
    const Value option = obj({{"sound", 1}, {"music", 1}});
    EXPECT_EQ(amf3::encode(option), expected);
    EXPECT_EQ(expected.size(), 20u);
    auto back = amf3::decodeAll(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get("music")->asInt32(), 1);
}

TEST(Amf3Test, VectorOfInt) {
    const Value v{IntVector{1, -2}};
    // 0x05 is the count, 2 << 1 | 1, and 0x00 says the length is not fixed. The elements are plain
    // 32-bit big-endian words, not the variable-length integers used elsewhere, so -2 is FF FF FF
    // FE.
    const Bytes expected = bytesOf({0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE});
    EXPECT_EQ(amf3::encode(v), expected);
    auto back = amf3::decodeAll(expected);
    ASSERT_TRUE(back && back->isIntVector());
    EXPECT_EQ(back->asIntVector(), (IntVector{1, -2}));
    EXPECT_EQ(back->asIntList(), (IntVector{1, -2}));
}

TEST(Amf3Test, RepeatedStringsUseReferencesPastOneByte) {
    Array a;
    // Distinct strings take table indexes 0 to 69. From index 64 on a reference needs two bytes,
    // since 64 << 1 = 128 no longer fits in 7 bits.
    for (int i = 0; i < 70; ++i) a.emplace_back("s" + std::to_string(i));
    for (int i = 0; i < 100; ++i) a.emplace_back("s65");  // index 65: a two-byte reference
    Bytes bytes = amf3::encode(Value(a));
    // Tail: 100 references 0x81 0x02 (65 << 1 = 130), then nothing else.
    ASSERT_GT(bytes.size(), 300u);
    // A repeat is marker, 0x81, 0x02, so 100 repeats fill exactly the last 300 bytes.
    for (size_t k = bytes.size() - 300; k < bytes.size(); k += 3) {
        EXPECT_EQ(bytes[k], 0x06);
        EXPECT_EQ(bytes[k + 1], 0x81);
        EXPECT_EQ(bytes[k + 2], 0x02);
    }
    auto back = amf3::decodeAll(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Value(a));
}

TEST(Amf3Test, ReadsObjectAndTraitsReferences) {
    // The outer array is object #0, which makes {a: 1} object #1, and its reference is 1 << 1 =
    // 0x02. After 0x0A, the byte 0x01 means an inline object whose traits are reference 0. 0x13 is
    // binary 1 0011: one sealed member, not dynamic, inline traits, so no end mark follows its
    // value. The class name P leaves no trace in the decoded value.
    const Bytes bytes = bytesOf({
        0x09, 0x09, 0x01,                                // array of 4, no associative part
        0x0A, 0x0B, 0x01, 0x03, 'a',  0x04, 0x01, 0x01,  // {a: 1}, inline dynamic traits #0
        0x0A, 0x01, 0x00, 0x04, 0x02, 0x01,  // traits #0, member name "a" by reference: {a: 2}
        0x0A, 0x02,                          // object #1 again: {a: 1}
        0x0A, 0x13, 0x03, 'P',  0x03, 'x',  0x04, 0x05,  // class P, sealed x = 5, traits #1
    });
    auto v = amf3::decodeAll(bytes);
    ASSERT_TRUE(v) << "decodes";
    const Array& a = v->asArray();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0], obj({{"a", 1}}));
    EXPECT_EQ(a[1], obj({{"a", 2}}));
    EXPECT_EQ(a[2], obj({{"a", 1}}));
    EXPECT_EQ(a[3], obj({{"x", 5}}));

    // With its traits taken by reference, the second object carries neither class nor member name,
    // just the value for x.
    Bytes sealedAgain = bytesOf({0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x05,
                                 0x0A, 0x01, 0x04, 0x06});  // traits #0 by reference, x = 6
    auto w = amf3::decodeAll(sealedAgain);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->asArray()[1], obj({{"x", 6}}));
}

TEST(Amf3Test, ReaderTakesDoubleOrIntegerForNumbers) {
    // A whole number stored as a double still reads as an int32, while 2.5 below yields nothing
    // instead of a rounded value.
    auto d = amf3::decodeAll(bytesOf({0x05, 0x40, 0x59, 0, 0, 0, 0, 0, 0}));  // 100.0
    ASSERT_TRUE(d);
    EXPECT_EQ(d->asInt32(), 100);
    auto frac = amf3::decodeAll(bytesOf({0x05, 0x40, 0x04, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(frac);
    EXPECT_FALSE(frac->asInt32());
}

TEST(Amf3Test, RejectsBadInput) {
    // The self reference names object #0 while that array is still being read. The huge array and
    // vector counts decode to 134217727 elements with at most one byte behind them, so the count
    // has to be refused on its own and not trusted for an allocation.
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"unknown marker", bytesOf({0x11})},
        {"byte array unsupported", bytesOf({0x0C, 0x03, 0x00})},
        {"string past the end", bytesOf({0x06, 0x0B, 'a'})},
        {"string reference without table", bytesOf({0x06, 0x00})},
        {"object reference out of range", bytesOf({0x0A, 0x04})},
        {"self reference while decoding", bytesOf({0x09, 0x03, 0x01, 0x09, 0x00})},
        {"traits reference out of range", bytesOf({0x0A, 0x05})},
        {"externalizable", bytesOf({0x0A, 0x07, 0x01})},
        {"huge array count", bytesOf({0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"huge vector count", bytesOf({0x0D, 0xBF, 0xFF, 0xFF, 0xFF, 0x00})},
        {"huge sealed count", bytesOf({0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01})},
        {"truncated u29", bytesOf({0x04, 0x80, 0x80})},
        {"object without end", bytesOf({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01})},
        {"trailing bytes", bytesOf({0x01, 0x01})},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
        std::string err;
        EXPECT_FALSE(amf3::decodeAll(c.bytes, &err)) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
}

TEST(Amf3Test, EveryTruncationOfAValidValueIsAnError) {
    // Mixes an int vector, a repeated string, a double, nested objects and multi-byte text, so
    // that the cuts fall inside many kinds of element. The cut at 0 bytes counts too.
    Value v = obj({{"list", Value(IntVector{1, 2, 3})},
                   {"nested", Value(Array{Value("x"), obj({{"y", 2.5}}), Value("x")})},
                   {"name", "타보"}});
    Bytes bytes = amf3::encode(v);
    for (size_t n = 0; n < bytes.size(); ++n) {
        Bytes prefix(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_FALSE(amf3::decodeAll(prefix)) << n;
    }
    EXPECT_EQ(*amf3::decodeAll(bytes), v);
}

TEST(Amf3Test, DepthIsLimited) {
    Bytes deep;
    // Three bytes open an array of one element (1 << 1 | 1 = 0x03) with no associative part, so
    // this is 200 arrays, one inside the other, around a null.
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    std::string err;
    EXPECT_FALSE(amf3::decodeAll(deep, &err));
    EXPECT_NE(err.find("deep"), std::string::npos);

    Value nested{Array{}};
    for (int i = 0; i < 10; ++i) nested = Value(Array{nested});
    EXPECT_TRUE(amf3::decodeAll(amf3::encode(nested)));
}

TEST(Amf3Test, ReferencesCannotMultiplyThePayloadWithoutBound) {
    // Each array holds two references to the one before: the expansion doubles at every step.
    const int levels = 60;
    Bytes b = {0x09};
    // The header counts levels + 1 = 61 arrays and encodes as 123, one byte. This and the
    // references, up to 60 << 1 = 120, stay below 128; a levels above 62 would need longer numbers
    // here.
    b.push_back(static_cast<uint8_t>((levels + 1) << 1 | 1));
    b.push_back(0x01);
    b.insert(b.end(), {0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x01});  // object #1 = [1, 1]
    for (int k = 1; k <= levels; ++k) {
        const uint8_t ref = static_cast<uint8_t>(k << 1);  // object #k
        // Object #k + 1 holds object #k twice. Starting from two integers, the last would expand
        // to 2^61 of them out of a 430-byte input, so the decoder has to stop with its limit
        // error.
        b.insert(b.end(), {0x09, 0x05, 0x01, 0x09, ref, 0x09, ref});
    }
    std::string err;
    EXPECT_FALSE(amf3::decodeAll(b, &err));
    EXPECT_NE(err.find("limit"), std::string::npos);
}

// A reference is as deep where it lands as what it copies: what the reader accepts, the writer
// writes out in full and the reader reads again.
TEST(Amf3Test, DepthReachedThroughAReferenceCounts) {
    // Appends array headers and no innermost value; the caller must add it, or the bytes end too
    // early.
    auto nest = [](Bytes& b, int levels) {
        for (int i = 0; i < levels; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
    };
    auto file = [&](int outer) {
        Bytes b = {0x09, 0x05, 0x01};  // object #0: [first, second]
        nest(b, 50);                   // first: objects #1 .. #50, 50 levels around the integer 7
        b.insert(b.end(), {0x04, 0x07});
        nest(b, outer);  // second: `outer` levels around a reference to #1
        b.insert(b.end(), {0x09, 0x02});
        return b;
    };
    struct Case {
        // With 13 the reference lands at depth 14, and 14 + 50 = 64 is accepted. With 14 it
        // reaches 65 and is refused, although the bytes themselves nest no deeper than about 50.
        int outer;
        bool readable;
    };
    // The reference lands at depth outer + 1 and reaches 50 levels further: 64 at most.
    for (const Case c : {Case{5, true}, Case{13, true}, Case{14, false}, Case{30, false}}) {
        SCOPED_TRACE(c.outer);
        std::string err;
        auto v = amf3::decodeAll(file(c.outer), &err);
        ASSERT_EQ(v.has_value(), c.readable) << err;
        if (!v) {
            EXPECT_NE(err.find("deep"), std::string::npos);
            continue;
        }
        auto again = amf3::decodeAll(amf3::encode(*v));
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *v);
    }
}

TEST(Amf3Test, RoundTripOfMixedTree) {
    Value v = obj({{"nick", "ルミ"},
                   {"gold", 1234567},
                   {"big", Value(int64_t{1} << 40)},
                   {"neg", -5},
                   {"frac", 0.25},
                   {"none", nullptr},
                   {"flag", true},
                   {"rows", Value(Array{Value(Array{Value(1), Value(2)}), Value(Array{})})},
                   {"vec", Value(IntVector{})},
                   {"empty", ""}});
    auto back = amf3::decodeAll(amf3::encode(v));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, v);
    // 1 << 40 is past the 29-bit integers and travels as a double, which holds it exactly, so
    // asInt64 gets back the same number.
    EXPECT_EQ(back->get("big")->asInt64(), int64_t{1} << 40);
}

}  // namespace
}  // namespace engine::storage
