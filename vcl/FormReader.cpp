// The text form parser. Knows nothing of widgets so that it can be fuzzed alone.

#include "detail/FormReader.h"

#include <charconv>
#include <cmath>

#include "SysUtils.h"

namespace vcl::detail {

bool SameIdent(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

namespace {

const char* KindName(ValueKind k)
{
    switch (k) {
    case ValueKind::Integer: return "a number";
    case ValueKind::Float: return "a number";
    case ValueKind::String: return "a string";
    case ValueKind::Ident: return "an identifier";
    case ValueKind::Set: return "a set";
    case ValueKind::Binary: return "binary data";
    case ValueKind::List: return "a list";
    }
    return "a value";
}

}  // namespace

void ThrowBadValue(const std::string& expected, const PropValue& value)
{
    std::string got = KindName(value.kind);
    if (value.kind == ValueKind::Ident) got += " '" + value.text + "'";
    if (value.kind == ValueKind::Integer) got += " (" + std::to_string(value.integer) + ")";
    throw Exception("Invalid property value: expected " + expected + ", found " + got);
}

void ThrowUnknownProperty(const std::string& name)
{
    throw Exception("Unknown property '" + name + "'");
}

int PropValue::AsInt() const
{
    if (kind != ValueKind::Integer) ThrowBadValue("an integer", *this);
    if (integer < INT32_MIN || integer > INT32_MAX) ThrowBadValue("an integer in 32-bit range", *this);
    return int(integer);
}

double PropValue::AsFloat() const
{
    if (kind == ValueKind::Integer) return double(integer);
    if (kind != ValueKind::Float) ThrowBadValue("a number", *this);
    return real;
}

bool PropValue::AsBool() const
{
    if (kind == ValueKind::Ident) {
        if (SameIdent(text, "True")) return true;
        if (SameIdent(text, "False")) return false;
    }
    ThrowBadValue("True or False", *this);
}

const std::string& PropValue::AsString() const
{
    if (kind != ValueKind::String) ThrowBadValue("a string", *this);
    return text;
}

const std::string& PropValue::AsIdent() const
{
    if (kind != ValueKind::Ident) ThrowBadValue("an identifier", *this);
    return text;
}

const std::vector<std::string>& PropValue::AsSet() const
{
    if (kind != ValueKind::Set) ThrowBadValue("a set in brackets", *this);
    return set;
}

const std::vector<unsigned char>& PropValue::AsBinary() const
{
    if (kind != ValueKind::Binary) ThrowBadValue("binary data in braces", *this);
    return bytes;
}

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

enum class Tok { End, Ident, Integer, Float, String, Symbol };

struct Token {
    Tok kind = Tok::End;
    int line = 1;
    std::string text;  // Ident, String (decoded), Symbol (one character)
    std::int64_t integer = 0;
    double real = 0;
};

class Parser {
public:
    Parser(std::string_view text, const std::string& resource) : s_(text), resource_(resource)
    {
        Next();
    }

    ObjectNode ParseRoot()
    {
        if (tok_.kind == Tok::End) Fail(tok_.line, "the resource holds no object");
        ObjectNode root = ParseObject(1);
        if (tok_.kind != Tok::End) Fail(tok_.line, "text after the end of the root object");
        return root;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const
    {
        throw Exception(resource_ + ", line " + std::to_string(line) + ": " + what);
    }

    bool IsKeyword(const char* kw) const { return tok_.kind == Tok::Ident && SameIdent(tok_.text, kw); }
    bool IsSymbol(char c) const { return tok_.kind == Tok::Symbol && tok_.text[0] == c; }

    std::string Describe(const Token& t) const
    {
        switch (t.kind) {
        case Tok::End: return "the end of the text";
        case Tok::Ident: return "'" + t.text + "'";
        case Tok::Integer:
        case Tok::Float: return "a number";
        case Tok::String: return "a string";
        case Tok::Symbol: return "'" + t.text + "'";
        }
        return "?";
    }

    std::string ExpectIdent(const char* what)
    {
        if (tok_.kind != Tok::Ident) Fail(tok_.line, std::string(what) + " expected, found " + Describe(tok_));
        std::string id = tok_.text;
        Next();
        return id;
    }

    void ExpectSymbol(char c)
    {
        if (!IsSymbol(c)) Fail(tok_.line, std::string("'") + c + "' expected, found " + Describe(tok_));
        Next();
    }

    ObjectNode ParseObject(int depth)
    {
        if (depth > kMaxNesting) Fail(tok_.line, "objects nested too deeply");
        ObjectNode node;
        node.line = tok_.line;
        if (!IsKeyword("object") && !IsKeyword("inherited") && !IsKeyword("inline"))
            Fail(tok_.line, "'object' expected, found " + Describe(tok_));
        Next();
        std::string first = ExpectIdent("a component name");
        if (IsSymbol(':')) {
            Next();
            node.name = first;
            node.className = ExpectIdent("a class name");
        } else {
            node.className = first;
        }
        if (IsSymbol('[')) {  // position index of inherited forms
            Next();
            if (tok_.kind != Tok::Integer) Fail(tok_.line, "index expected");
            Next();
            ExpectSymbol(']');
        }
        for (;;) {
            if (tok_.kind == Tok::End)
                Fail(tok_.line, "unexpected end of text: 'end' of object '" + node.name + "' (line " +
                                    std::to_string(node.line) + ") missing");
            if (IsKeyword("end")) {
                Next();
                return node;
            }
            if (IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline")) {
                node.children.push_back(ParseObject(depth + 1));
                continue;
            }
            PropNode prop;
            prop.line = tok_.line;
            prop.name = ExpectIdent("a property name");
            while (IsSymbol('.')) {
                Next();
                prop.name += '.';
                prop.name += ExpectIdent("a property name");
            }
            ExpectSymbol('=');
            prop.value = ParseValue(depth);
            node.props.push_back(std::move(prop));
        }
    }

    PropValue ParseValue(int depth)
    {
        PropValue v;
        const int line = tok_.line;
        if (tok_.kind == Tok::String) {
            v.kind = ValueKind::String;
            v.text = tok_.text;
            Next();
            while (IsSymbol('+')) {
                Next();
                if (tok_.kind != Tok::String) Fail(tok_.line, "a string expected after '+'");
                v.text += tok_.text;
                Next();
            }
            return v;
        }
        if (IsSymbol('-') || IsSymbol('+')) {
            bool negative = IsSymbol('-');
            Next();
            if (tok_.kind == Tok::Integer) {
                v.kind = ValueKind::Integer;
                v.integer = negative ? -tok_.integer : tok_.integer;
            } else if (tok_.kind == Tok::Float) {
                v.kind = ValueKind::Float;
                v.real = negative ? -tok_.real : tok_.real;
            } else {
                Fail(line, "a number expected after the sign");
            }
            Next();
            return v;
        }
        if (tok_.kind == Tok::Integer) {
            v.kind = ValueKind::Integer;
            v.integer = tok_.integer;
            Next();
            return v;
        }
        if (tok_.kind == Tok::Float) {
            v.kind = ValueKind::Float;
            v.real = tok_.real;
            Next();
            return v;
        }
        if (tok_.kind == Tok::Ident) {
            v.kind = ValueKind::Ident;
            v.text = tok_.text;
            Next();
            while (IsSymbol('.')) {
                Next();
                v.text += '.';
                v.text += ExpectIdent("an identifier");
            }
            return v;
        }
        if (IsSymbol('[')) {
            v.kind = ValueKind::Set;
            Next();
            if (IsSymbol(']')) {
                Next();
                return v;
            }
            for (;;) {
                v.set.push_back(ExpectIdent("a set element"));
                if (IsSymbol(']')) break;
                ExpectSymbol(',');
            }
            Next();
            return v;
        }
        if (IsSymbol('{')) {
            v.kind = ValueKind::Binary;
            ReadBinary(v.bytes);  // consumes through '}'
            Next();
            return v;
        }
        if (IsSymbol('(')) {
            if (depth > kMaxNesting) Fail(line, "lists nested too deeply");
            v.kind = ValueKind::List;
            Next();
            while (!IsSymbol(')')) {
                if (tok_.kind == Tok::End) Fail(line, "unexpected end of text in a list");
                v.list.push_back(ParseValue(depth + 1));
            }
            Next();
            return v;
        }
        if (IsSymbol('<')) Fail(line, "collections are not supported");
        Fail(line, "a value expected, found " + Describe(tok_));
    }

    // Called with tok_ at '{' and pos_ just after it; leaves pos_ after '}'.
    void ReadBinary(std::vector<unsigned char>& out)
    {
        const int start = tok_.line;
        int high = -1;
        for (;;) {
            if (pos_ >= s_.size()) Fail(start, "unexpected end of text in binary data");
            char c = s_[pos_++];
            if (c == '}') break;
            if (c == '\n') { ++line_; continue; }
            if (c == ' ' || c == '\t' || c == '\r') continue;
            int h = HexValue(c);
            if (h < 0) Fail(line_, std::string("bad hex digit '") + (c >= 32 && c < 127 ? std::string(1, c) : "?") +
                                       "' in binary data");
            if (high < 0) {
                high = h;
            } else {
                out.push_back(static_cast<unsigned char>(high * 16 + h));
                high = -1;
            }
        }
        if (high >= 0) Fail(start, "odd number of hex digits in binary data");
    }

    void SkipSpace()
    {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
                while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    void Next()
    {
        SkipSpace();
        tok_ = Token{};
        tok_.line = line_;
        if (pos_ >= s_.size()) return;
        char c = s_[pos_];
        if (IsIdentStart(c)) {
            std::size_t b = pos_;
            while (pos_ < s_.size() && IsIdentChar(s_[pos_])) ++pos_;
            tok_.kind = Tok::Ident;
            tok_.text.assign(s_.substr(b, pos_ - b));
            return;
        }
        if (IsDigit(c)) {
            ReadNumber();
            return;
        }
        if (c == '$') {
            ++pos_;
            std::uint64_t v = 0;
            std::size_t digits = 0;
            while (pos_ < s_.size() && HexValue(s_[pos_]) >= 0) {
                if (++digits > 16) Fail(line_, "number out of range");
                v = v * 16 + std::uint64_t(HexValue(s_[pos_++]));
            }
            if (digits == 0) Fail(line_, "hex digits expected after '$'");
            tok_.kind = Tok::Integer;
            tok_.integer = std::int64_t(v);
            return;
        }
        if (c == '\'' || c == '#') {
            ReadString();
            return;
        }
        tok_.kind = Tok::Symbol;
        tok_.text = std::string(1, c);
        ++pos_;
        if (std::string_view("=:[](){}<>,.+-").find(c) == std::string_view::npos)
            Fail(line_, std::string("unexpected character ") +
                            (c >= 32 && c < 127 ? "'" + std::string(1, c) + "'"
                                                : "code " + std::to_string(int(static_cast<unsigned char>(c)))));
    }

    void ReadNumber()
    {
        std::size_t b = pos_;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        bool isFloat = false;
        if (pos_ + 1 < s_.size() && s_[pos_] == '.' && IsDigit(s_[pos_ + 1])) {
            isFloat = true;
            ++pos_;
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            std::size_t e = pos_ + 1;
            if (e < s_.size() && (s_[e] == '+' || s_[e] == '-')) ++e;
            if (e < s_.size() && IsDigit(s_[e])) {
                isFloat = true;
                pos_ = e;
                while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
            }
        }
        const char* first = s_.data() + b;
        const char* last = s_.data() + pos_;
        if (isFloat) {
            double d = 0;
            auto r = std::from_chars(first, last, d);
            if (r.ec != std::errc() || !std::isfinite(d)) Fail(line_, "number out of range");
            tok_.kind = Tok::Float;
            tok_.real = d;
        } else {
            std::int64_t v = 0;
            auto r = std::from_chars(first, last, v);
            if (r.ec != std::errc()) Fail(line_, "number out of range");
            tok_.kind = Tok::Integer;
            tok_.integer = v;
        }
        if (pos_ < s_.size() && IsIdentStart(s_[pos_])) Fail(line_, "bad number");
    }

    // 'quoted' parts ('' is a quote) and #code parts, written without space between.
    void ReadString()
    {
        tok_.kind = Tok::String;
        const int start = line_;
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '\'') {
                ++pos_;
                for (;;) {
                    if (pos_ >= s_.size() || s_[pos_] == '\n' || s_[pos_] == '\r')
                        Fail(start, "unterminated string");
                    char q = s_[pos_++];
                    if (q == '\'') {
                        if (pos_ < s_.size() && s_[pos_] == '\'') {
                            tok_.text += '\'';
                            ++pos_;
                            continue;
                        }
                        break;
                    }
                    tok_.text += q;
                }
            } else if (c == '#') {
                ++pos_;
                std::uint32_t cp = 0;
                std::size_t digits = 0;
                if (pos_ < s_.size() && s_[pos_] == '$') {
                    ++pos_;
                    while (pos_ < s_.size() && HexValue(s_[pos_]) >= 0) {
                        cp = cp * 16 + std::uint32_t(HexValue(s_[pos_++]));
                        if (++digits > 6) Fail(start, "character code out of range");
                    }
                } else {
                    while (pos_ < s_.size() && IsDigit(s_[pos_])) {
                        cp = cp * 10 + std::uint32_t(s_[pos_++] - '0');
                        if (++digits > 7) Fail(start, "character code out of range");
                    }
                }
                if (digits == 0) Fail(start, "character code expected after '#'");
                if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Fail(start, "character code out of range");
                AppendUtf8(tok_.text, cp);
            } else {
                break;
            }
        }
    }

    std::string_view s_;
    const std::string& resource_;
    std::size_t pos_ = 0;
    int line_ = 1;
    Token tok_;
};

}  // namespace

ObjectNode ParseFormText(std::string_view text, const std::string& resource)
{
    Parser p(text, resource);
    return p.ParseRoot();
}

}  // namespace vcl::detail
