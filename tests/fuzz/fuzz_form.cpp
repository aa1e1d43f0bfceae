// The form text parser on arbitrary input: an Exception is the only way out.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "detail/FormReader.h"
#include "SysUtils.h"

namespace {
// Walks the tree and converts each value as components would.
void Touch(const vcl::detail::ObjectNode& node)
{
    for (const auto& p : node.props) {
        try {
            switch (p.value.kind) {
            case vcl::detail::ValueKind::Integer: (void)p.value.AsInt(); break;
            case vcl::detail::ValueKind::Ident: (void)p.value.AsBool(); break;
            default: (void)p.value.AsFloat(); break;
            }
        } catch (const Exception&) {
        }
    }
    for (const auto& c : node.children) Touch(c);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const auto root =
            vcl::detail::ParseFormText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dfm");
        Touch(root);
    } catch (const Exception& e) {
        if (e.Message().rfind("fuzz.dfm, line ", 0) != 0) __builtin_trap();  // every fault names the place
    }
    return 0;
}
