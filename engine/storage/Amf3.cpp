/*
 * Turns a Value tree into AMF3 bytes and back. Writer walks the tree and puts a marker before each
 * value, writing a repeated string as a reference to its first use. Reader goes the other way by
 * recursive descent and rebuilds the string, traits and object tables in the order of the bytes,
 * since references are plain indexes into them. It counts depth and cost as it goes, so that a
 * short input full of references cannot grow past the limits. When encode() or decode() fails, the
 * caller's output or position is as it was before.
 */
#include "engine/storage/Amf3.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine::storage::amf3 {

namespace {

// A marker that is not listed here ends decoding with an error.
enum Marker : uint8_t {
    UNDEFINED = 0x00,
    NUL = 0x01,
    FALSE = 0x02,
    TRUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    VECTOR_INT = 0x0D,
};

// The low 29 bits; masking with it gives the form in which a negative INTEGER is written.
constexpr uint32_t U29_MAX = 0x1FFFFFFF;
constexpr size_t MAX_LENGTH = 0x0FFFFFFF;  // a U29 with the inline flag leaves 28 bits
// What one decoded node costs against the size limit: roughly its memory.
constexpr size_t NODE = sizeof(Value);

// ---- writer ----

class Writer {
  public:
    explicit Writer(std::vector<uint8_t>& out) : _out(out) {}

    // After false, the bytes written so far are still in _out; encode() cuts them off.
    bool value(const Value& v) {
        switch (v.type()) {
            case Value::Type::NUL:
                _out.push_back(NUL);
                return true;
            case Value::Type::BOOL:
                _out.push_back(v.asBool() ? TRUE : FALSE);
                return true;
            case Value::Type::INT:
            case Value::Type::DOUBLE:
                number(v);
                return true;
            case Value::Type::STRING:
                _out.push_back(STRING);
                return string(v.asString());
            case Value::Type::ARRAY: {
                const auto& a = v.asArray();
                if (a.size() > MAX_LENGTH) return false;
                _out.push_back(ARRAY);
                // The low bit marks the array as inline and the rest is the count, so 3 elements
                // are written as 7.
                u29(static_cast<uint32_t>(a.size() << 1 | 1));
                _out.push_back(0x01);  // empty associative part
                for (const auto& e : a) {
                    if (!value(e)) return false;
                }
                return true;
            }
            case Value::Type::OBJECT: {
                _out.push_back(OBJECT);
                _out.push_back(0x0B);  // inline traits, dynamic, no sealed members
                _out.push_back(0x01);  // anonymous class name
                for (const auto& [k, e] : v.asObject()) {
                    if (k.empty()) continue;  // the empty name ends the members
                    // A member's name goes out without a marker, its value with one.
                    if (!string(k) || !value(e)) return false;
                }
                _out.push_back(0x01);
                return true;
            }
            case Value::Type::INT_VECTOR: {
                const auto& iv = v.asIntVector();
                if (iv.size() > MAX_LENGTH) return false;
                _out.push_back(VECTOR_INT);
                u29(static_cast<uint32_t>(iv.size() << 1 | 1));
                _out.push_back(0x00);  // not fixed
                for (int32_t x : iv) be32(static_cast<uint32_t>(x));
                return true;
            }
        }
        return false;
    }

  private:
    void number(const Value& v) {
        auto i = v.asInt64();
        const double d = v.asDouble();
        // Negative zero equals 0 and would lose its sign as an INTEGER, so it is written as a
        // DOUBLE, like numbers outside the 29-bit range.
        if (i && *i >= INT_MIN_29 && *i <= INT_MAX_29 && !(d == 0.0 && std::signbit(d))) {
            _out.push_back(INTEGER);
            // -1 becomes 0x1FFFFFFF, which u29() writes as four bytes of FF.
            u29(static_cast<uint32_t>(*i) & U29_MAX);
            return;
        }
        _out.push_back(DOUBLE);
        const uint64_t bits = std::bit_cast<uint64_t>(d);
        // Highest byte first, whatever the machine's own order.
        for (int s = 56; s >= 0; s -= 8) _out.push_back(static_cast<uint8_t>(bits >> s));
    }

    bool string(const std::string& s) {
        // 0x01 is an inline length of 0. The empty string stays out of the table here and in
        // Reader; if one side entered it, every later index would be off by one.
        if (s.empty()) {
            _out.push_back(0x01);
            return true;
        }
        // String values and member names share this table.
        auto it = _strings.find(s);
        if (it != _strings.end()) {
            // A clear low bit marks a reference: the string with index 1 is written as 2.
            u29(static_cast<uint32_t>(it->second << 1));
            return true;
        }
        if (s.size() > MAX_LENGTH) return false;
        // size() is read before the insertion, so the first string gets index 0.
        _strings.emplace(s, _strings.size());
        u29(static_cast<uint32_t>(s.size() << 1 | 1));
        _out.insert(_out.end(), s.begin(), s.end());
        return true;
    }

    void u29(uint32_t v) {
        // Seven bits go into each byte, with the high bit saying that more follow: 300 becomes 82
        // 2C. The value must fit in 29 bits, as higher ones would be lost.
        if (v < 0x80) {
            _out.push_back(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            _out.push_back(static_cast<uint8_t>(v >> 7 | 0x80));
            _out.push_back(static_cast<uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            _out.push_back(static_cast<uint8_t>(v >> 14 | 0x80));
            _out.push_back(static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80));
            _out.push_back(static_cast<uint8_t>(v & 0x7F));
        } else {
            // The fourth byte has no flag and carries eight bits, so the shifts are 22, 15 and 8
            // and the total is 7 + 7 + 7 + 8 = 29.
            _out.push_back(static_cast<uint8_t>((v >> 22 & 0x7F) | 0x80));
            _out.push_back(static_cast<uint8_t>((v >> 15 & 0x7F) | 0x80));
            _out.push_back(static_cast<uint8_t>((v >> 8 & 0x7F) | 0x80));
            _out.push_back(static_cast<uint8_t>(v & 0xFF));
        }
    }

    void be32(uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) _out.push_back(static_cast<uint8_t>(v >> s));
    }

    std::vector<uint8_t>& _out;
    // Each string's index by order of first use. encode() makes a new Writer per call, so
    // references never reach back into a value encoded earlier.
    std::unordered_map<std::string, size_t> _strings;
};

// ---- reader ----

struct Traits {
    // Whether pairs of name and value follow the sealed values.
    bool dynamic = false;
    // Names only; each object that uses these traits brings its values in this order.
    std::vector<std::string> sealed;
};

// An array, object or int vector that a later reference can name. It is added before its children
// are read and stays incomplete until they are done, which is how a reference from inside a value
// to itself is noticed.
struct TableEntry {
    Value value;
    size_t cost = 0;
    int height = 0;  // levels below it: 0 for a leaf
    bool complete = false;
};

class Reader {
  public:
    Reader(std::span<const uint8_t> data, size_t pos, const Limits& limits)
        : _data(data), _pos(pos), _limits(limits) {}

    std::optional<Value> value(int depth) {
        // The root has depth 0, so a value at maxDepth itself is still accepted.
        if (depth > _limits.maxDepth) return fail("nesting too deep");
        // Leaves count too: endEntry() works out the height of the enclosing entry from this.
        _deepest = std::max(_deepest, depth);
        uint8_t marker;
        if (!byte(marker)) return std::nullopt;
        switch (marker) {
            // Undefined and null both come back as the default Value.
            case UNDEFINED:
            case NUL:
                return charge(NODE) ? std::optional<Value>(Value()) : std::nullopt;
            case FALSE:
                return charge(NODE) ? std::optional<Value>(Value(false)) : std::nullopt;
            case TRUE:
                return charge(NODE) ? std::optional<Value>(Value(true)) : std::nullopt;
            case INTEGER: {
                uint32_t u;
                if (!u29(u) || !charge(NODE)) return std::nullopt;
                int32_t i = static_cast<int32_t>(u);
                // Bit 28 is the sign: 0x1FFFFFFF less 0x20000000 is -1.
                if (u & 0x10000000) i = static_cast<int32_t>(u) - 0x20000000;
                return Value(i);
            }
            case DOUBLE: {
                // One check covers the eight reads below.
                if (!need(8) || !charge(NODE)) return std::nullopt;
                uint64_t bits = 0;
                for (int k = 0; k < 8; ++k) bits = bits << 8 | _data[_pos++];
                return Value(std::bit_cast<double>(bits));
            }
            case STRING: {
                std::string s;
                // An inline string is paid for twice, in string() for the table's copy and here
                // for the value's own; a reference pays only here.
                if (!string(s) || !charge(NODE + s.size())) return std::nullopt;
                return Value(std::move(s));
            }
            case ARRAY:
                return array(depth);
            case OBJECT:
                return object(depth);
            case VECTOR_INT:
                return vectorInt(depth);
            default:
                return fail("unsupported type marker");
        }
    }

    size_t pos() const { return _pos; }
    const std::string& error() const { return _error; }

  private:
    std::nullopt_t fail(const char* what) {
        // The first reason is kept, as it lies closest to the cause.
        if (_error.empty()) _error = what;
        return std::nullopt;
    }

    bool need(size_t n) {
        // _pos never passes the end, so the subtraction cannot wrap.
        if (_data.size() - _pos < n) {
            fail("unexpected end of data");
            return false;
        }
        return true;
    }

    bool charge(size_t n) {
        // _cost never exceeds maxCost, so comparing with what is left cannot wrap, while adding
        // first could.
        if (n > _limits.maxCost - _cost) {
            fail("decoded size limit exceeded");
            return false;
        }
        _cost += n;
        return true;
    }

    bool byte(uint8_t& b) {
        if (!need(1)) return false;
        b = _data[_pos++];
        return true;
    }

    bool u29(uint32_t& out) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            uint8_t b;
            if (!byte(b)) return false;
            // The fourth byte gives all its eight bits and ends the number whatever its high bit
            // says.
            if (k == 3) {
                v = v << 8 | b;
                break;
            }
            // The bytes 82 2C give 2, then 2 << 7 | 0x2C, which is 300.
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) break;
        }
        out = v;
        return true;
    }

    bool string(std::string& out) {
        uint32_t u;
        if (!u29(u)) return false;
        if (!(u & 1)) {
            const size_t index = u >> 1;
            if (index >= _strings.size()) {
                fail("string reference out of range");
                return false;
            }
            out = _strings[index];
            return true;
        }
        const size_t len = u >> 1;
        // Checked before the copy, so a length beyond the data allocates nothing.
        if (!need(len)) return false;
        out.assign(reinterpret_cast<const char*>(_data.data() + _pos), len);
        _pos += len;
        if (len > 0) {
            if (!charge(len)) return false;  // the table holds a copy
            _strings.push_back(out);
        }
        return true;
    }

    // Resolves an object-table reference; the copy costs as much as the original, and it is as
    // deep where it lands as the original's own subtree: the copy is written out in full.
    std::optional<Value> reference(uint32_t u, int depth) {
        const size_t index = u >> 1;
        if (index >= _objects.size()) return fail("object reference out of range");
        const TableEntry& e = _objects[index];
        // Only the values around this reference, whose children are still being read, are
        // incomplete; copying one would give a part of it.
        if (!e.complete) return fail("cyclic object reference");
        // An entry of height 2 referenced at depth 5 reaches level 7.
        if (depth + e.height > _limits.maxDepth) return fail("nesting too deep");
        _deepest = std::max(_deepest, depth + e.height);
        if (!charge(e.cost)) return std::nullopt;
        return e.value;
    }

    struct Slot {
        size_t index;
        int depth;
        int outerDeepest;  // the deepest level seen before this entry began
    };

    Slot beginEntry(int depth) {
        _objects.emplace_back();
        Slot s{_objects.size() - 1, depth, _deepest};
        // Measured afresh for this entry, else a deeper sibling read earlier would add to its
        // height. The old level waits in the slot.
        _deepest = depth;
        return s;
    }

    void endEntry(const Slot& slot, const Value& v, size_t costBefore) {
        // Indexing again: the table may have grown while the children were read.
        TableEntry& e = _objects[slot.index];
        e.value = v;
        // Everything charged since the entry began, its children included, so that each reference
        // pays for a full copy.
        e.cost = _cost - costBefore;
        // An array at depth 1 whose deepest descendant is at depth 3 has height 2.
        e.height = _deepest - slot.depth;
        e.complete = true;
        // The enclosing entry gets its own maximum back, or this one where it is deeper.
        _deepest = std::max(slot.outerDeepest, _deepest);
    }

    std::optional<Value> array(int depth) {
        uint32_t u;
        if (!u29(u)) return std::nullopt;
        if (!(u & 1)) return reference(u, depth);
        const size_t count = u >> 1;
        const size_t before = _cost;
        if (!charge(NODE)) return std::nullopt;
        // The index is taken before the children are read, because an outer value is numbered
        // ahead of those inside it.
        const Slot slot = beginEntry(depth);
        // Associative members are skipped; the game never writes them.
        for (;;) {
            std::string key;
            if (!string(key)) return std::nullopt;
            if (key.empty()) break;
            // A skipped value is still decoded in full: that finds its end, and it may add
            // strings, traits or objects that later references count on.
            if (!value(depth + 1)) return std::nullopt;
        }
        if (!need(count)) return std::nullopt;  // each element takes at least one byte
        Array a;
        // The check above bounds the count by the bytes left, so a false count cannot ask for
        // memory out of proportion to the input.
        a.reserve(count);
        for (size_t k = 0; k < count; ++k) {
            auto e = value(depth + 1);
            if (!e) return std::nullopt;
            a.push_back(std::move(*e));
        }
        Value v(std::move(a));
        endEntry(slot, v, before);
        return v;
    }

    std::optional<Value> object(int depth) {
        uint32_t u;
        if (!u29(u)) return std::nullopt;
        if (!(u & 1)) return reference(u, depth);
        const Traits* traits;
        // From the low end, the bits say inline object, inline traits, externalizable and dynamic,
        // and the rest is the sealed count. The 0x0B that Writer puts out is 1011: inline, with
        // inline traits, dynamic, nothing sealed.
        if (!(u & 2)) {
            const size_t index = u >> 2;
            if (index >= _traits.size()) return fail("traits reference out of range");
            traits = &_traits[index];
        } else {
            if (u & 4) return fail("externalizable objects are not supported");
            Traits t;
            t.dynamic = (u & 8) != 0;
            const size_t sealedCount = u >> 4;
            std::string className;
            // The class name is dropped, but it has to be read to move past it and to keep the
            // string table in step.
            if (!string(className)) return std::nullopt;
            // Each name takes at least one byte, so this bounds the reserve below.
            if (!need(sealedCount)) return std::nullopt;
            t.sealed.reserve(sealedCount);
            for (size_t k = 0; k < sealedCount; ++k) {
                std::string name;
                if (!string(name) || !charge(NODE)) return std::nullopt;
                t.sealed.push_back(std::move(name));
            }
            _traits.push_back(std::move(t));
            traits = &_traits.back();
        }
        // Copy: reading members may add traits and move the table.
        const Traits t = *traits;
        // Taken after the traits, whose cost belongs to their table and is not paid again by
        // references to this object.
        const size_t before = _cost;
        if (!charge(NODE)) return std::nullopt;
        const Slot slot = beginEntry(depth);
        Value obj{Object{}};
        // Sealed values come first and without names, matched by position alone.
        for (const auto& name : t.sealed) {
            auto e = value(depth + 1);
            if (!e) return std::nullopt;
            if (!name.empty()) obj.set(name, std::move(*e));  // an empty name cannot be kept
        }
        if (t.dynamic) {
            for (;;) {
                std::string key;
                if (!string(key)) return std::nullopt;
                if (key.empty()) break;
                auto e = value(depth + 1);
                if (!e) return std::nullopt;
                obj.set(std::move(key), std::move(*e));
            }
        }
        endEntry(slot, obj, before);
        return obj;
    }

    std::optional<Value> vectorInt(int depth) {
        uint32_t u;
        if (!u29(u)) return std::nullopt;
        if (!(u & 1)) return reference(u, depth);
        const size_t count = u >> 1;
        uint8_t fixed;
        // The fixed-length flag is read to move past it and is not kept.
        if (!byte(fixed)) return std::nullopt;
        // Checks the whole run at once, four bytes per element, before anything is charged or
        // allocated.
        if (count > (_data.size() - _pos) / 4) return fail("unexpected end of data");
        const size_t before = _cost;
        if (!charge(NODE + count * 4)) return std::nullopt;
        // It has no children, so its height comes out as 0, yet it takes an index like arrays and
        // objects do.
        const Slot slot = beginEntry(depth);
        IntVector iv(count);
        for (size_t k = 0; k < count; ++k) {
            uint32_t x = 0;
            for (int b = 0; b < 4; ++b) x = x << 8 | _data[_pos++];
            iv[k] = static_cast<int32_t>(x);
        }
        Value v(std::move(iv));
        endEntry(slot, v, before);
        return v;
    }

    std::span<const uint8_t> _data;
    size_t _pos;
    // Held by reference, so the caller's limits must outlive the Reader.
    const Limits& _limits;
    // Only ever grows, and includes the copies made for references.
    size_t _cost = 0;
    int _deepest = 0;  // the deepest level reached in the current table entry
    std::string _error;
    std::vector<std::string> _strings;
    std::vector<Traits> _traits;
    std::vector<TableEntry> _objects;
};

}  // namespace

bool encode(const Value& v, std::vector<uint8_t>& out) {
    // `out` may already hold the caller's bytes; a failure cuts off only what this call added.
    const size_t mark = out.size();
    Writer w(out);
    if (!w.value(v)) {
        out.resize(mark);
        return false;
    }
    return true;
}

std::vector<uint8_t> encode(const Value& v) {
    std::vector<uint8_t> out;
    // A written value has at least its marker byte, so an empty result means that encoding failed.
    encode(v, out);
    return out;
}

std::optional<Value> decode(std::span<const uint8_t> data, size_t& pos, std::string* error,
                            const Limits& limits) {
    // Reader subtracts the position from the size and relies on this having been checked.
    if (pos > data.size()) {
        if (error) *error = "position past the end";
        return std::nullopt;
    }
    // Only the end is cut, so `pos` keeps its meaning. A value that runs past the cut fails as if
    // the data ended there.
    if (data.size() - pos > limits.maxInput) data = data.subspan(0, pos + limits.maxInput);
    Reader r(data, pos, limits);
    auto v = r.value(0);
    if (!v) {
        if (error) *error = r.error().empty() ? "invalid data" : r.error();
        return std::nullopt;
    }
    // Moved to the first byte after the value, so values laid end to end can be read by repeated
    // calls, each with tables of its own.
    pos = r.pos();
    return v;
}

std::optional<Value> decodeAll(std::span<const uint8_t> data, std::string* error,
                               const Limits& limits) {
    size_t pos = 0;
    auto v = decode(data, pos, error, limits);
    // Input longer than maxInput cannot pass either, since the position stops short of its size.
    if (v && pos != data.size()) {
        if (error) *error = "trailing bytes";
        return std::nullopt;
    }
    return v;
}

}  // namespace engine::storage::amf3
