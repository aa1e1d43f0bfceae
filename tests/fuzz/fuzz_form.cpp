// Form resources on arbitrary input: the parser alone, then a form built from
// the text offscreen (components, properties, layout), as LoadForm does. An
// Exception naming the place is the only way out; a sanitizer report
// (undefined behaviour included) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Forms.h"
#include "SysUtils.h"
#include "detail/FormReader.h"

namespace {
// Walks the tree and converts each value as components would.
void Touch(const vcl::detail::ObjectNode& node)
{
    for (const auto& p : node.props) {
        try {
            switch (p.value.kind) {
            case vcl::detail::ValueKind::Integer: (void)p.value.AsInt(); break;
            case vcl::detail::ValueKind::Ident: (void)p.value.AsBool(); break;
            case vcl::detail::ValueKind::String: (void)p.value.AsString(); break;
            default: (void)p.value.AsSet(); break;
            }
        } catch (const Exception&) {
        }
    }
    for (const auto& c : node.children) Touch(c);
}

// Takes any member and any handler name, so that every component and event
// in the text is created and bound.
class AnyBinder final : public vcl::detail::FormBinder {
public:
    const char* ClassName() const override { return nullptr; }
    Bind BindMember(const std::string&, TComponent*) const override { return Bind::Done; }
    bool FindHandler(const std::string& name, vcl::detail::AnyHandler& handler) const override
    {
        if (name.find("Mouse") != std::string::npos)
            handler = TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) {});
        else if (name.find("Close") != std::string::npos)
            handler = TCloseEvent([](TObject*, TCloseAction&) {});
        else
            handler = TNotifyEvent([](TObject*) {});
        return true;
    }
};

class TFuzzForm final : public TForm {
public:
    explicit TFuzzForm(TComponent* Owner) : TForm(Owner) {}
};

void CheckPlace(const Exception& e)
{
    if (e.Message().rfind("fuzz.dfm, line ", 0) != 0) __builtin_trap();  // every fault names the place
}
}  // namespace

// Memory that fontconfig keeps until exit is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Touch(vcl::detail::ParseFormText(text, "fuzz.dfm"));
    } catch (const Exception& e) {
        CheckPlace(e);
        return 0;
    }
    TFuzzForm form(Application);
    try {
        vcl::detail::ReadFormText(form, text, "fuzz.dfm", AnyBinder());
    } catch (const Exception& e) {
        CheckPlace(e);
    }
    return 0;
}
