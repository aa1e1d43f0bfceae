#pragma once
// Binding a form class to its resource: the table of its component members
// and handlers, and LoadForm, which reads the resource into the form.
//
//   static const TFormTable<TAboutForm> AboutTable{
//       "TAboutForm",
//       {VCL_MEMBER(TAboutForm, Label1), VCL_MEMBER(TAboutForm, OKButton)},
//       {VCL_HANDLER(TAboutForm, OKButtonClick)}};

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Classes.h"
#include "SysUtils.h"

class TForm;

namespace vcl::detail {
using AnyHandler = std::variant<TNotifyEvent, TMouseEvent, TCloseEvent>;

class FormBinder {
public:
    enum class Bind { Done, NoMember, WrongType };
    virtual ~FormBinder() = default;
    virtual const char* ClassName() const = 0;
    virtual Bind BindMember(const std::string& name, TComponent* component) const = 0;
    virtual bool FindHandler(const std::string& name, AnyHandler& handler) const = 0;
};

// Reads the resource (a Qt resource path such as ":/forms/MainU.dfm", or a file)
// into the form: creates its components, sets their properties and binds them.
void ReadForm(TForm& form, const std::string& resource, const FormBinder& binder);
void ReadFormText(TForm& form, std::string_view text, const std::string& resource, const FormBinder& binder);
}  // namespace vcl::detail

template <class F>
struct TFormTable {
    // A pointer to a component member: `TButton* TMyForm::*`.
    struct Member {
        template <class C>
        Member(const char* n, C* F::*member)
            : name(n), bind([member](F& form, TComponent* c) {
                  auto* typed = dynamic_cast<C*>(c);
                  if (!typed) return false;
                  form.*member = typed;
                  return true;
              })
        {
        }
        const char* name;
        std::function<bool(F&, TComponent*)> bind;
    };
    // A handler: notify, mouse or close signature.
    struct Handler {
        Handler(const char* n, void (F::*h)(TObject*))
            : name(n), bind([h](F& f) -> vcl::detail::AnyHandler {
                  return TNotifyEvent([&f, h](TObject* s) { (f.*h)(s); });
              })
        {
        }
        Handler(const char* n, void (F::*h)(TObject*, TMouseButton, TShiftState, int, int))
            : name(n), bind([h](F& f) -> vcl::detail::AnyHandler {
                  return TMouseEvent([&f, h](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
                      (f.*h)(s, b, sh, x, y);
                  });
              })
        {
        }
        Handler(const char* n, void (F::*h)(TObject*, TCloseAction&))
            : name(n), bind([h](F& f) -> vcl::detail::AnyHandler {
                  return TCloseEvent([&f, h](TObject* s, TCloseAction& a) { (f.*h)(s, a); });
              })
        {
        }
        const char* name;
        std::function<vcl::detail::AnyHandler(F&)> bind;
    };

    const char* className;  // the root object's class in the resource
    std::vector<Member> members;
    std::vector<Handler> handlers;
};

#define VCL_MEMBER(Class, Name) TFormTable<Class>::Member(#Name, &Class::Name)
#define VCL_HANDLER(Class, Name) TFormTable<Class>::Handler(#Name, &Class::Name)

namespace vcl::detail {
template <class F>
class TableBinder final : public FormBinder {
public:
    TableBinder(F& form, const TFormTable<F>& table) : form_(form), table_(table) {}
    const char* ClassName() const override { return table_.className; }
    Bind BindMember(const std::string& name, TComponent* c) const override
    {
        for (const auto& m : table_.members)
            if (SameText(m.name, name)) return m.bind(form_, c) ? Bind::Done : Bind::WrongType;
        return Bind::NoMember;
    }
    bool FindHandler(const std::string& name, AnyHandler& handler) const override
    {
        for (const auto& h : table_.handlers)
            if (SameText(h.name, name)) {
                handler = h.bind(form_);
                return true;
            }
        return false;
    }

private:
    F& form_;
    const TFormTable<F>& table_;
};
}  // namespace vcl::detail

// Reads the form's resource; call it in the form class's constructor. Throws
// Exception "<resource>, line <n>: ..." when the resource does not fit the class.
template <class F>
void LoadForm(F& form, const std::string& resource, const TFormTable<F>& table)
{
    vcl::detail::TableBinder<F> binder(form, table);
    vcl::detail::ReadForm(form, resource, binder);
}
