// The text form parser alone: values, nesting and the faults it reports.

#include <gtest/gtest.h>

#include "detail/FormReader.h"
#include "SysUtils.h"

using vcl::detail::ObjectNode;
using vcl::detail::ParseFormText;
using vcl::detail::PropValue;
using vcl::detail::ValueKind;

namespace {

// Returns the first property of that name, as a reference into the node, so the tree must outlive
// it. A missing name throws std::runtime_error, which does not count as the Exception that
// EXPECT_THROW waits for below; a misspelt name therefore cannot pass as an expected fault.
const PropValue& Prop(const ObjectNode& n, const std::string& name)
{
    for (const auto& p : n.props)
        if (p.name == name) return p.value;
    throw std::runtime_error("no property " + name);
}

// Gives a marker text when parsing succeeds, so a case that wrongly parses fails its comparison
// with a readable message.
std::string ParseError(const std::string& text)
{
    try {
        ParseFormText(text, "Res.dfm");
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no error)";
}

}  // namespace

TEST(FormParser, ReadsEveryKindOfValue)
{
    const ObjectNode root = ParseFormText(
        "object Form1: TForm1\n"
        "  Left = -8\n"
        "  Tag = $1F\n"
        "  Ratio = 1.5\n"
        "  Caption = 'It''s ' +\n"
        "    'a '#84'est'#$263A\n"
        "  Empty = ''\n"
        "  Align = alTop\n"
        "  Font.Style = [fsBold, fsItalic]\n"
        "  None = []\n"
        "  Picture.Data = {\n"
        "    0A0b FF\n"
        "    00}\n"
        "  Lines.Strings = (\n"
        "    'one'\n"
        "    'two')\n"
        "end\n",
        "Res.dfm");
    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    EXPECT_EQ(Prop(root, "Left").AsInt(), -8);
    // Hexadecimal: $1F is 16 + 15 = 31.
    EXPECT_EQ(Prop(root, "Tag").AsInt(), 31);
    EXPECT_EQ(Prop(root, "Ratio").kind, ValueKind::Float);
    EXPECT_DOUBLE_EQ(Prop(root, "Ratio").real, 1.5);
    // A doubled quote stands for one quote, and '+' carries the string on to the next line. #84 is
    // 'T', and #$263A becomes the three UTF-8 bytes E2 98 BA.
    EXPECT_EQ(Prop(root, "Caption").AsString(), "It's a Test\xE2\x98\xBA");
    EXPECT_EQ(Prop(root, "Empty").AsString(), "");
    EXPECT_EQ(Prop(root, "Align").AsIdent(), "alTop");
    EXPECT_EQ(Prop(root, "Font.Style").AsSet(), (std::vector<std::string>{"fsBold", "fsItalic"}));
    EXPECT_TRUE(Prop(root, "None").AsSet().empty());
    // Digits pair up across spaces and line breaks and in either case: 0A0b FF, then 00 on the
    // next line, make four bytes.
    EXPECT_EQ(Prop(root, "Picture.Data").AsBinary(), (std::vector<unsigned char>{0x0A, 0x0B, 0xFF, 0x00}));
    ASSERT_EQ(Prop(root, "Lines.Strings").list.size(), 2u);
    EXPECT_EQ(Prop(root, "Lines.Strings").list[1].AsString(), "two");
    EXPECT_EQ(root.props[3].line, 5);  // Caption starts on line 5
}

TEST(FormParser, NestsObjectsWithTheirLines)
{
    const ObjectNode root = ParseFormText(
        "object F: TF\n"
        "  object P: TPanel\n"
        "    object B: TButton\n"
        "      Caption = 'x'\n"
        "    end\n"
        "  end\n"
        "  object T: TTimer\n"
        "  end\n"
        "end",
        "Res.dfm");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "P");
    ASSERT_EQ(root.children[0].children.size(), 1u);
    EXPECT_EQ(root.children[0].children[0].className, "TButton");
    // Lines count from 1 and mark where an object begins: F on 1, P on 2, B on 3, and T on 7 after
    // the two ends.
    EXPECT_EQ(root.children[0].children[0].line, 3);
    EXPECT_EQ(root.children[1].line, 7);
}

TEST(FormParser, ConversionsRejectTheWrongKind)
{
    // All three values parse without fault; the kind is checked only when a value is converted.
    // 5000000000 fits the 64-bit integer the parser keeps, but not the 32 bits of AsInt.
    const ObjectNode root = ParseFormText("object F: TF\n A = 'text'\n B = Maybe\n C = 5000000000\nend", "R");
    EXPECT_THROW(Prop(root, "A").AsInt(), Exception);
    EXPECT_THROW(Prop(root, "B").AsBool(), Exception);
    EXPECT_THROW(Prop(root, "C").AsInt(), Exception);  // beyond 32 bits
    EXPECT_THROW(Prop(root, "A").AsBinary(), Exception);
}

TEST(FormParser, FaultsNameTheResourceAndLine)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "Res.dfm, line 1: the resource holds no object"},
        {"object F: TF\n  Caption = 'x'\n", "Res.dfm, line 3: unexpected end of text"},
        {"object F: TF\n  Caption = 'open\nend", "Res.dfm, line 2: unterminated string"},
        {"object F: TF\n  Data = {\n 0A 0\n }\nend", "Res.dfm, line 2: odd number of hex digits"},
        {"object F: TF\n  Data = {\n 0A\n 0G }\nend", "Res.dfm, line 4: bad hex digit 'G'"},
        {"object F: TF\n  Data = { 0A0B\n", "Res.dfm, line 2: unexpected end of text in binary data"},
        {"object F: TF\n  Left 5\nend", "Res.dfm, line 2: '=' expected"},
        {"object F: TF\n  Left = ]\nend", "Res.dfm, line 2: a value expected"},
        {"object F: TF\n  S = [a b]\nend", "Res.dfm, line 2: ',' expected"},
        {"object F: TF\nend\nobject G: TG\nend", "Res.dfm, line 3: text after the end of the root object"},
        {"object F: TF\n  C = 'a' + 5\nend", "Res.dfm, line 2: a string expected after '+'"},
        {"object F: TF\n  C = #1114112\nend", "Res.dfm, line 2: character code out of range"},
        {"object F: TF\n  N = 99999999999999999999\nend", "Res.dfm, line 2: number out of range"},
        {"object F: TF\n  N = $FFFFFFFFFFFFFFFF\nend", "Res.dfm, line 2: number out of range"},
        {"object F: TF\n  N = 9223372036854775808\nend", "Res.dfm, line 2: number out of range"},
        {"object F: TF\n\n  N = -$8000000000000001\nend", "Res.dfm, line 3: number out of range"},
        {"object F: TF\n  N = -18446744073709551616\nend", "Res.dfm, line 2: number out of range"},
        {"object F: TF\n  X = <\n  item\n  end>\nend", "Res.dfm, line 2: collections are not supported"},
        {"object F: TF\n  X = 1\n  ~\nend", "Res.dfm, line 3: unexpected character '~'"},
        {"thing F: TF\nend", "Res.dfm, line 1: 'object' expected"},
    };
    for (const Case& c : cases) {
        const std::string msg = ParseError(c.text);
        // rfind with position 0 can match only at the start, so this tests for a prefix; the
        // message may go on after the expected text.
        EXPECT_EQ(msg.rfind(c.message, 0), 0u) << "text:\n" << c.text << "\nmessage: " << msg;
    }
}

TEST(FormParser, NumbersCoverExactlySixtyFourSignedBits)
{
    // The digits of A and B mean 2^63, which fits only with the minus sign, so the sign has to
    // count in the range check. C is the largest value, 2^63 - 1.
    const ObjectNode root = ParseFormText(
        "object F: TF\n"
        "  A = -$8000000000000000\n"
        "  B = -9223372036854775808\n"
        "  C = $7FFFFFFFFFFFFFFF\n"
        "  D = +$FFFFFFFF\n"
        "  E = -0\n"
        "end",
        "Res.dfm");
    EXPECT_EQ(Prop(root, "A").integer, INT64_MIN);
    EXPECT_EQ(Prop(root, "B").integer, INT64_MIN);
    EXPECT_EQ(Prop(root, "C").integer, INT64_MAX);
    EXPECT_EQ(Prop(root, "D").integer, 0xFFFFFFFFll) << "hex is never negative";
    EXPECT_EQ(Prop(root, "E").integer, 0);
    // Both values are valid as 64-bit integers but lie outside the 32-bit range of AsInt: A far
    // below it, and D, 4294967295, above 2147483647.
    EXPECT_THROW(Prop(root, "A").AsInt(), Exception);
    EXPECT_THROW(Prop(root, "D").AsInt(), Exception);
}

TEST(FormParser, DeepNestingIsAnErrorNotACrash)
{
    std::string text;
    // The 200 objects are all closed properly, so the depth is the only thing the parser can
    // object to.
    for (int i = 0; i < 200; ++i) text += "object A" + std::to_string(i) + ": TPanel\n";
    for (int i = 0; i < 200; ++i) text += "end\n";
    EXPECT_NE(ParseError(text).find("nested too deeply"), std::string::npos);

    std::string lists = "object F: TF\n X = ";
    // These lists are never closed, so the depth limit must be reported on the way in, before the
    // parser gets to the end of the text.
    for (int i = 0; i < 200; ++i) lists += "(";
    EXPECT_NE(ParseError(lists).find("nested too deeply"), std::string::npos);
}
