#pragma once
// Readers for property values shared by several component classes.

#include <string_view>

#include "FormReader.h"
#include "Graphics.h"

namespace vcl::detail {
// A colour identifier (clBtnFace) or number.
TColor ReadColor(const PropValue& value);
// Sets one Font.* sub-property (Name, Height, Size, Style, Color, Charset);
// false when the name is none of them.
bool ReadFontProperty(TFont& font, std::string_view sub, const PropValue& value);
// "Font.Height" -> true with sub = "Height" when name starts with prefix and a dot.
bool SubProperty(std::string_view name, std::string_view prefix, std::string_view& sub);
}  // namespace vcl::detail
