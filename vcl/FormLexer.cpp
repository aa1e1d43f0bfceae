// The lexer of text form resources.

#include "detail/FormLexer.h"

#include <charconv>
#include <cmath>

#include "SysUtils.h"

namespace vcl::detail {

namespace {


bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Returns -1 for a character that is no hex digit; callers also use that to find the end of a run
// of digits.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes one to four bytes, the first marking the length and the rest carrying six bits each: 0xE9
// becomes C3 A9, and 0x20AC becomes E2 82 AC. The caller has already ruled out surrogates and
// values above 0x10FFFF.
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


}  // namespace

// Reads the first token at once, so tok_ is filled before the caller looks at it.
FormLexer::FormLexer(std::string_view text, const std::string& resource) : s_(text), resource_(resource) { Next(); }

void FormLexer::Fail(int line, const std::string& what) const
{
    throw Exception(resource_ + ", line " + std::to_string(line) + ": " + what);
}

// Called with tok_ at '{' and pos_ just after it; leaves pos_ after '}'.
void FormLexer::ReadBinary(std::vector<unsigned char>& out)
{
    const int start = tok_.line;
    // Holds the first digit of a pair, or -1 between pairs. It outlives spaces and line ends, so a
    // byte may be split across lines: "4 A" still gives 0x4A.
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
            // Bytes are added to whatever out already holds; it is not cleared here.
            out.push_back(static_cast<unsigned char>(high * 16 + h));
            high = -1;
        }
    }
    if (high >= 0) Fail(start, "odd number of hex digits in binary data");
    // The data was read past the tokenizer, so tok_ still holds '{' until this call loads what
    // follows '}'.
    Next();
}

// A // comment is skipped up to its line end but not over it, so the next turn counts that line.
// ReadBinary does not come through here, hence comments are not accepted inside binary data.
void FormLexer::SkipSpace()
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

void FormLexer::Next()
{
    SkipSpace();
    tok_ = Token{};
    // Taken after the skip, so the token carries the line it starts on. At the end of the text the
    // token stays otherwise default.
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
            // Sixteen digits fill 64 bits exactly, so the sum below cannot overflow. Leading zeros
            // count towards the limit.
            if (++digits > 16) Fail(line_, "number out of range");
            v = v * 16 + std::uint64_t(HexValue(s_[pos_++]));
        }
        if (digits == 0) Fail(line_, "hex digits expected after '$'");
        tok_.kind = Tok::Integer;
        tok_.magnitude = v;
        return;
    }
    if (c == '\'' || c == '#') {
        ReadString();
        return;
    }
    tok_.kind = Tok::Symbol;
    tok_.text = std::string(1, c);
    ++pos_;
    // Signs are symbols of their own, so -5 arrives as '-' followed by the integer 5.
    if (std::string_view("=:[](){}<>,.+-").find(c) != std::string_view::npos) return;
    std::string what = "unexpected character ";
    if (c >= 32 && c < 127) {
        what += '\'';
        what += c;
        what += '\'';
    } else {
        // The cast keeps bytes from 128 up from printing as negative codes where char is signed.
        what += "code " + std::to_string(int(static_cast<unsigned char>(c)));
    }
    Fail(line_, what);
}

void FormLexer::ReadNumber()
{
    std::size_t b = pos_;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    bool isFloat = false;
    // A point belongs to the number only when a digit follows, so "1." gives the integer 1 and
    // then the symbol '.'.
    if (pos_ + 1 < s_.size() && s_[pos_] == '.' && IsDigit(s_[pos_ + 1])) {
        isFloat = true;
        ++pos_;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
        // Looks ahead with e and moves pos_ only once a digit is found. "2e+3" reads as 2000,
        // while "2e" leaves the 'e' in place for the check at the end to reject.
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
        std::uint64_t v = 0;
        auto r = std::from_chars(first, last, v);
        if (r.ec != std::errc()) Fail(line_, "number out of range");
        tok_.kind = Tok::Integer;
        tok_.magnitude = v;
    }
    // Stops a number running into a name, such as "12ab", from being read as two tokens.
    if (pos_ < s_.size() && IsIdentStart(s_[pos_])) Fail(line_, "bad number");
}

// 'quoted' parts ('' is a quote) and #code parts, written without space between.
void FormLexer::ReadString()
{
    // The parts are joined into one token: 'a'#66'c' gives aBc. Any other character outside the
    // quotes ends the string and is left for the next token.
    tok_.kind = Tok::String;
    const int start = line_;
    while (pos_ < s_.size()) {
        char c = s_[pos_];
        if (c == '\'') {
            ++pos_;
            for (;;) {
                // A quoted part has to close on its own line; the error names the line where the
                // string began.
                if (pos_ >= s_.size() || s_[pos_] == '\n' || s_[pos_] == '\r')
                    Fail(start, "unterminated string");
                char q = s_[pos_++];
                if (q == '\'') {
                    // Two quotes in a row stand for one and the part goes on, so 'It''s' gives
                    // It's.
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
                    // The digit limits throw before cp can overflow its 32 bits; the exact range
                    // is checked after the loops.
                    if (++digits > 6) Fail(start, "character code out of range");
                }
            } else {
                while (pos_ < s_.size() && IsDigit(s_[pos_])) {
                    cp = cp * 10 + std::uint32_t(s_[pos_++] - '0');
                    if (++digits > 7) Fail(start, "character code out of range");
                }
            }
            if (digits == 0) Fail(start, "character code expected after '#'");
            // Surrogate codes are refused because UTF-8 has no valid form for them, so a character
            // beyond 0xFFFF must be written as one code, not as a pair.
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Fail(start, "character code out of range");
            AppendUtf8(tok_.text, cp);
        } else {
            break;
        }
    }
}

}  // namespace vcl::detail
