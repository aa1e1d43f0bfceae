// The text form parser and property values. Knows nothing of widgets so that
// it can be fuzzed alone.

#include "detail/FormReader.h"

#include "detail/FormLexer.h"

#include "SysUtils.h"

namespace vcl::detail {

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

// Always throws. Only identifiers and integers have their value quoted, so AsBool() on the number
// 1 reports "expected True or False, found a number (1)", while a string is named by kind alone.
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
    // The range is checked on the 64-bit value, before the cast could cut it: 2147483648 is
    // refused rather than turning negative.
    if (integer < INT32_MIN || integer > INT32_MAX) ThrowBadValue("an integer in 32-bit range", *this);
    return int(integer);
}

// Accepts the identifiers True and False in any letter case and nothing else; the number 1 is
// refused. ThrowBadValue never returns, so the function cannot run off its end.
bool PropValue::AsBool() const
{
    if (kind == ValueKind::Ident) {
        if (SameText(text, "True")) return true;
        if (SameText(text, "False")) return false;
    }
    ThrowBadValue("True or False", *this);
}

// The reference points into this PropValue and is valid only as long as it lives and its text is
// unchanged.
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

// Recursive descent parser with one token of lookahead. Each parse method starts with Cur() on the
// first token of its construct and leaves it on the first token after, so the methods can follow
// one another without skipping or rereading anything.
class Parser {
public:
    Parser(std::string_view text, const std::string& resource) : lex_(text, resource) {}

    ObjectNode ParseRoot()
    {
        if (Cur().kind == Tok::End) Fail(Cur().line, "the resource holds no object");
        ObjectNode root = ParseObject(1);
        // A resource holds exactly one root object, so a second one after its 'end' is an error.
        if (Cur().kind != Tok::End) Fail(Cur().line, "text after the end of the root object");
        return root;
    }

private:
    // Being [[noreturn]], it lets ParseValue end in a Fail without a return statement.
    [[noreturn]] void Fail(int line, const std::string& what) const { lex_.Fail(line, what); }

    // A number's value with its sign; beyond 64 signed bits is a fault.
    std::int64_t Signed(std::uint64_t magnitude, bool negative, int line) const
    {
        constexpr std::uint64_t kMaxPositive = std::uint64_t(INT64_MAX);
        // The negative side reaches one further: 9223372036854775808 passes with a minus sign and
        // fails without one.
        if (magnitude > kMaxPositive + (negative ? 1 : 0)) Fail(line, "number out of range");
        if (!negative) return std::int64_t(magnitude);
        // 2^63 has no positive int64_t counterpart to negate, so INT64_MIN is returned directly.
        return magnitude == kMaxPositive + 1 ? INT64_MIN : -std::int64_t(magnitude);
    }
    void Next() { lex_.Next(); }

    bool IsKeyword(const char* kw) const { return Cur().kind == Tok::Ident && SameText(Cur().text, kw); }
    bool IsSymbol(char c) const { return Cur().kind == Tok::Symbol && Cur().text[0] == c; }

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
        if (Cur().kind != Tok::Ident) Fail(Cur().line, std::string(what) + " expected, found " + Describe(Cur()));
        // Cur() refers to the lexer's current token, so the text is copied before Next() moves on.
        std::string id = Cur().text;
        Next();
        return id;
    }

    void ExpectSymbol(char c)
    {
        if (!IsSymbol(c)) Fail(Cur().line, std::string("'") + c + "' expected, found " + Describe(Cur()));
        Next();
    }

    // Reads one object up to and including its 'end', calling itself for children. The three
    // opening keywords are treated alike, and the node does not record which was used.
    ObjectNode ParseObject(int depth)
    {
        if (depth > kMaxNesting) Fail(Cur().line, "objects nested too deeply");
        ObjectNode node;
        node.line = Cur().line;
        if (!IsKeyword("object") && !IsKeyword("inherited") && !IsKeyword("inline"))
            Fail(Cur().line, "'object' expected, found " + Describe(Cur()));
        Next();
        std::string first = ExpectIdent("a component name");
        // Without a colon the single identifier is the class: "object OKButton: TButton" gives
        // both parts, "object TButton" leaves the name empty.
        if (IsSymbol(':')) {
            Next();
            node.name = first;
            node.className = ExpectIdent("a class name");
        } else {
            node.className = first;
        }
        if (IsSymbol('[')) {  // position index of inherited forms
            Next();
            // The index is only checked to be an unsigned integer, then dropped.
            if (Cur().kind != Tok::Integer) Fail(Cur().line, "index expected");
            Next();
            ExpectSymbol(']');
        }
        for (;;) {
            // Tested first so that the message names the unclosed object and the line it began on,
            // instead of complaining of a missing property name.
            if (Cur().kind == Tok::End)
                Fail(Cur().line, "unexpected end of text: 'end' of object '" + node.name + "' (line " +
                                    std::to_string(node.line) + ") missing");
            if (IsKeyword("end")) {
                Next();
                return node;
            }
            // Keywords are tested before property names, so no property can begin with one of
            // these words. Children and properties go to separate lists: each keeps its own order,
            // but how they were interleaved is lost.
            if (IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline")) {
                node.children.push_back(ParseObject(depth + 1));
                continue;
            }
            PropNode prop;
            prop.line = Cur().line;
            prop.name = ExpectIdent("a property name");
            // A dotted name stays one string: "Font.Name" is stored whole, whatever the spacing
            // around the dot.
            while (IsSymbol('.')) {
                Next();
                prop.name += '.';
                prop.name += ExpectIdent("a property name");
            }
            ExpectSymbol('=');
            // The object's depth is passed on, so lists within objects draw on the same nesting
            // limit as the objects themselves.
            prop.value = ParseValue(depth);
            node.props.push_back(std::move(prop));
        }
    }

    PropValue ParseValue(int depth)
    {
        PropValue v;
        const int line = Cur().line;
        if (Cur().kind == Tok::String) {
            v.kind = ValueKind::String;
            v.text = Cur().text;
            Next();
            // Joins pieces of a long string: 'abc' + 'def' becomes abcdef. Each '+' must be
            // followed by another string.
            while (IsSymbol('+')) {
                Next();
                if (Cur().kind != Tok::String) Fail(Cur().line, "a string expected after '+'");
                v.text += Cur().text;
                Next();
            }
            return v;
        }
        if (IsSymbol('-') || IsSymbol('+')) {
            bool negative = IsSymbol('-');
            Next();
            if (Cur().kind == Tok::Integer) {
                v.kind = ValueKind::Integer;
                v.integer = Signed(Cur().magnitude, negative, line);
            } else if (Cur().kind == Tok::Float) {
                v.kind = ValueKind::Float;
                v.real = negative ? -Cur().real : Cur().real;
            } else {
                Fail(line, "a number expected after the sign");
            }
            Next();
            return v;
        }
        if (Cur().kind == Tok::Integer) {
            v.kind = ValueKind::Integer;
            v.integer = Signed(Cur().magnitude, false, line);
            Next();
            return v;
        }
        if (Cur().kind == Tok::Float) {
            v.kind = ValueKind::Float;
            v.real = Cur().real;
            Next();
            return v;
        }
        // Covers True and False, enumeration names, component references and handler names alike;
        // what the word means is decided by whoever reads the value.
        if (Cur().kind == Tok::Ident) {
            v.kind = ValueKind::Ident;
            v.text = Cur().text;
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
            // The empty set is handled apart because the loop below demands an element on each
            // round. For the same reason "[a,]" is an error.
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
            // There is no Next() on either side: ReadBinary is called with '{' still current, and
            // parsing goes on from the token it leaves current.
            lex_.ReadBinary(v.bytes);
            return v;
        }
        if (IsSymbol('(')) {
            if (depth > kMaxNesting) Fail(line, "lists nested too deeply");
            v.kind = ValueKind::List;
            Next();
            // Items have no separator: (1 -2 'a') holds three values. 'a' + 'b' is still one item,
            // since the string branch consumes the '+'.
            while (!IsSymbol(')')) {
                // Reports the line of the opening parenthesis, not the end of the text.
                if (Cur().kind == Tok::End) Fail(line, "unexpected end of text in a list");
                v.list.push_back(ParseValue(depth + 1));
            }
            Next();
            return v;
        }
        if (IsSymbol('<')) Fail(line, "collections are not supported");
        Fail(line, "a value expected, found " + Describe(Cur()));
    }

private:
    const Token& Cur() const { return lex_.Current(); }
    FormLexer lex_;
};

}  // namespace

ObjectNode ParseFormText(std::string_view text, const std::string& resource)
{
    Parser p(text, resource);
    return p.ParseRoot();
}

}  // namespace vcl::detail
