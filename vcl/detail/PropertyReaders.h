#pragma once
// Readers for the positions and sizes that several component classes read.

#include "FormReader.h"

namespace vcl::detail {
// Positions (Left, Top) and sizes (Width, Height, ClientWidth, ClientHeight)
// a resource may give: small enough that no sum of them overflows.
constexpr int kMinPosition = -32768;
constexpr int kMaxPosition = 32767;
constexpr int kMaxSize = 32767;
int ReadPosition(const PropValue& value);
int ReadSize(const PropValue& value);
}  // namespace vcl::detail
