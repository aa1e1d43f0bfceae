// Readers for the positions and sizes that several component classes read.

#include "detail/PropertyReaders.h"

namespace vcl::detail {

int ReadPosition(const PropValue& value)
{
    const int v = value.AsInt();
    if (v < kMinPosition || v > kMaxPosition) ThrowBadValue("a position from -32768 to 32767", value);
    return v;
}

int ReadSize(const PropValue& value)
{
    const int v = value.AsInt();
    if (v < 0 || v > kMaxSize) ThrowBadValue("a size from 0 to 32767", value);
    return v;
}

}  // namespace vcl::detail
