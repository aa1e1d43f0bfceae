#pragma once
// Readers for property values shared by several component classes.

#include <string_view>

#include "FormReader.h"
#include "Graphics.h"

namespace vcl::detail {
// Positions (Left, Top) and sizes (Width, Height, ClientWidth, ClientHeight)
// a resource may give: small enough that no sum of them overflows.
constexpr int kMinPosition = -32768;
constexpr int kMaxPosition = 32767;
constexpr int kMaxSize = 32767;
int ReadPosition(const PropValue& value);
int ReadSize(const PropValue& value);
// A colour identifier (clBtnFace) or a 32-bit number, signed or not.
TColor ReadColor(const PropValue& value);
// Sets one Font.* sub-property (Name, Height, Size, Style, Color, Charset);
// false when the name is none of them.
bool ReadFontProperty(TFont& font, std::string_view sub, const PropValue& value);
// "Font.Height" -> true with sub = "Height" when name starts with prefix and a dot.
bool SubProperty(std::string_view name, std::string_view prefix, std::string_view& sub);
}  // namespace vcl::detail
