#pragma once
// The tokens of a text form resource: identifiers, numbers, strings (quoted
// parts and #codes joined), binary data in braces, and one-character symbols.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl::detail {

enum class Tok { End, Ident, Integer, Float, String, Symbol };

struct Token {
    Tok kind = Tok::End;
    int line = 1;
    std::string text;  // Ident, String (decoded), Symbol (one character)
    std::uint64_t magnitude = 0;  // Integer: its value without a sign
    double real = 0;
};


class FormLexer {
public:
    // Reads the first token. Faults throw Exception "<resource>, line <n>: <what>".
    FormLexer(std::string_view text, const std::string& resource);

    const Token& Current() const { return tok_; }
    void Next();
    // With the current token '{': reads hex digit pairs up to '}', then the next token.
    void ReadBinary(std::vector<unsigned char>& out);
    [[noreturn]] void Fail(int line, const std::string& what) const;

private:
    void SkipSpace();
    void ReadNumber();
    void ReadString();

    std::string_view s_;
    const std::string& resource_;
    std::size_t pos_ = 0;
    int line_ = 1;
    Token tok_;
};

}  // namespace vcl::detail
