#pragma once
// Text form resources: the parser (text to a tree, no widgets involved) and
// the property values it yields.
//
//   object MainForm: TMainForm
//     Caption = 'Corvan ' + 'Draughts'
//     Font.Style = [fsBold]
//     OnShow = FormShow
//     object Panel1: TPanel
//       Align = alTop
//     end
//   end

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SysUtils.h"

namespace vcl::detail {

enum class ValueKind { Integer, Float, String, Ident, Set, Binary, List };

struct PropValue {
    ValueKind kind = ValueKind::Integer;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;                  // String (UTF-8) or Ident
    std::vector<std::string> set;      // Set: the identifiers in brackets
    std::vector<unsigned char> bytes;  // Binary
    std::vector<PropValue> list;       // List: ( value value ... )

    // Conversions; each throws Exception naming what was expected.
    int AsInt() const;
    bool AsBool() const;
    const std::string& AsString() const;
    const std::string& AsIdent() const;
    const std::vector<std::string>& AsSet() const;
    const std::vector<unsigned char>& AsBinary() const;
    template <class E>
    E AsEnum(std::initializer_list<std::pair<const char*, E>> names) const;
};

struct PropNode {
    std::string name;  // may be dotted: Font.Height
    int line = 0;
    PropValue value;
};

struct ObjectNode {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<PropNode> props;
    std::vector<ObjectNode> children;
};

// Parses a whole resource holding one root object. Throws Exception
// "<resource>, line <n>: <what>" on any fault; never reads past the text.
ObjectNode ParseFormText(std::string_view text, const std::string& resource);

// How deep objects and lists may nest, so that hostile text cannot exhaust the stack.
constexpr int kMaxNesting = 64;

[[noreturn]] void ThrowBadValue(const std::string& expected, const PropValue& value);
[[noreturn]] void ThrowUnknownProperty(const std::string& name);

template <class E>
E PropValue::AsEnum(std::initializer_list<std::pair<const char*, E>> names) const
{
    const std::string& id = AsIdent();
    for (const auto& [n, e] : names)
        if (SameText(id, n)) return e;
    std::string expected = "one of";
    for (const auto& [n, e] : names) expected += std::string(" ") + n;
    ThrowBadValue(expected, *this);
}

}  // namespace vcl::detail
