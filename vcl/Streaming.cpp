// Creating a form's components from its parsed resource and binding them.

#include <map>

#include <QFile>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "detail/Dispatch.h"
#include "detail/FormReader.h"
#include "detail/ReadContext.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"

namespace vcl::detail {

namespace {

using Factory = TComponent* (*)(TComponent* owner);

template <class C>
TComponent* Make(TComponent* owner)
{
    return new C(owner);
}

// The component classes a resource may name.
Factory FindClass(const std::string& name)
{
    // The search goes from the first entry to the last and ignores the case of ASCII letters, so
    // "tlabel" also finds TLabel. A class missing here cannot be loaded: the null result becomes a
    // "not found" error in CreateChildren.
    static const std::pair<const char*, Factory> classes[] = {
        {"TLabel", Make<TLabel>},         {"TButton", Make<TButton>},
        {"TCheckBox", Make<TCheckBox>},   {"TPanel", Make<TPanel>},
        {"TImage", Make<TImage>},         {"TTimer", Make<TTimer>},
        {"TTrackBar", Make<TTrackBar>},   {"TProgressBar", Make<TProgressBar>},
        {"TMainMenu", Make<TMainMenu>},   {"TMenuItem", Make<TMenuItem>},
    };
    for (const auto& [n, f] : classes)
        if (SameText(n, name)) return f;
    return nullptr;
}

}  // namespace

// Loads one form in two passes. The first creates the components in text order and reads their
// properties; the second assigns the references between them, since a property may name a
// component that comes later in the text. The form, the resource name and the binder are held by
// reference and must outlive Run.
class Loader final : public ReadContext {
public:
    Loader(TForm& form, const std::string& resource, const FormBinder& binder)
        : form_(form), resource_(resource), binder_(binder)
    {
    }

    void Run(const ObjectNode& root)
    {
        // A binder that gives no class name accepts a root of any class.
        if (binder_.ClassName() && !SameText(root.className, binder_.ClassName()))
            Fail(root.line, "the root object is a " + root.className + ", the form class is " + binder_.ClassName());
        // Clears the loading flags also when Run is left by an exception. After a normal run
        // created_ is already empty, and only the form's flag is written once more.
        struct Reset {
            Loader& l;
            ~Reset()
            {
                for (TComponent* c : l.created_) c->loading_ = false;
                l.form_.loading_ = false;
            }
        } reset{*this};
        form_.loading_ = true;
        // The name comes before the properties and children: ReadProps puts it into error
        // messages, and CreateChildren compares each child's name with it.
        form_.SetName(root.name);
        ReadProps(static_cast<TComponent&>(form_), root);
        CreateChildren(form_, root);
        // A reference may name the form itself, so that name is tested before the form's
        // components are searched.
        for (const Fixup& f : fixups_) {
            TComponent* c = SameText(f.name, form_.Name()) ? &form_ : form_.FindComponent(f.name);
            if (!c) Fail(f.line, f.property + ": unknown component '" + f.name + "'");
            try {
                f.assign(c);
            } catch (const Exception& e) {
                Fail(f.line, f.property + ": " + e.Message());
            }
        }
        // Loaded runs only after every reference is assigned, in creation order, so a parent comes
        // before its children and the form comes last.
        for (TComponent* c : created_) {
            c->loading_ = false;
            c->Loaded();
        }
        form_.loading_ = false;
        static_cast<TComponent&>(form_).Loaded();
        created_.clear();
    }

    TNotifyEvent NotifyHandler(const PropValue& v) override { return Handler<TNotifyEvent>(v, "(Sender)"); }
    TMouseEvent MouseHandler(const PropValue& v) override
    {
        return Handler<TMouseEvent>(v, "(Sender, Button, Shift, X, Y)");
    }
    TCloseEvent CloseHandler(const PropValue& v) override { return Handler<TCloseEvent>(v, "(Sender, Action)"); }
    void Reference(const PropValue& v, std::function<void(TComponent*)> assign) override
    {
        // The line and property name are copied now, because the next property read overwrites
        // both before this entry is resolved.
        fixups_.push_back({line_, property_, v.AsIdent(), std::move(assign)});
    }

private:
    struct Fixup {
        int line;
        std::string property;
        std::string name;
        std::function<void(TComponent*)> assign;
    };

    [[noreturn]] void Fail(int line, const std::string& what) const
    {
        throw Exception(resource_ + ", line " + std::to_string(line) + ": " + what);
    }

    // The handler found must hold exactly the event type asked for: a mouse handler named where
    // NotifyHandler is called is refused with "does not take (Sender)". These exceptions carry no
    // line number; ReadProps adds it.
    template <class Event>
    Event Handler(const PropValue& v, const char* signature)
    {
        const std::string& name = v.AsIdent();
        AnyHandler h;
        if (!binder_.FindHandler(name, h)) throw Exception("the form class has no handler '" + name + "'");
        if (auto* e = std::get_if<Event>(&h)) return *e;
        throw Exception("handler '" + name + "' does not take " + signature);
    }

    void ReadProps(TComponent& c, const ObjectNode& node)
    {
        for (const PropNode& p : node.props) {
            line_ = p.line;
            // Gives names such as "Panel1.Align" for messages, or the class name in front when the
            // component has no name.
            property_ = (c.Name().empty() ? node.className : c.Name()) + "." + p.name;
            try {
                c.ReadProperty(p.name, p.value, *this);
            } catch (const Exception& e) {
                Fail(p.line, property_ + ": " + e.Message());
            }
        }
    }

    void CreateChildren(TComponent& parent, const ObjectNode& node)
    {
        for (const ObjectNode& n : node.children) {
            Factory make = FindClass(n.className);
            if (!make) Fail(n.line, "class " + n.className + " not found");
            if (n.name.empty()) Fail(n.line, "a " + n.className + " without a name");
            // Names are unique across the whole form, not just within one parent, because
            // references and members are looked up by name alone.
            if (form_.FindComponent(n.name) || SameText(n.name, form_.Name()))
                Fail(n.line, "a component named " + n.name + " already exists");
            // The form is the owner at every depth; the visual parent is set separately below. The
            // component enters created_ before any step that can fail, so that Reset reaches it.
            TComponent* c = make(&form_);
            c->loading_ = true;
            created_.push_back(c);
            c->SetName(n.name);
            switch (binder_.BindMember(n.name, c)) {
            case FormBinder::Bind::Done: break;
            case FormBinder::Bind::NoMember: Fail(n.line, "the form class has no member " + n.name);
            case FormBinder::Bind::WrongType: Fail(n.line, "member " + n.name + " cannot hold a " + n.className);
            }
            try {
                c->SetParentComponent(&parent);
            } catch (const Exception& e) {
                Fail(n.line, e.Message());
            }
            // A component's own properties are read before its children are created, so children
            // join a parent that is already set up.
            ReadProps(*c, n);
            CreateChildren(*c, n);
        }
    }

    TForm& form_;
    const std::string& resource_;
    const FormBinder& binder_;
    std::vector<TComponent*> created_;
    std::vector<Fixup> fixups_;
    int line_ = 0;
    std::string property_;
};

void ReadFormText(TForm& form, std::string_view text, const std::string& resource, const FormBinder& binder)
{
    const ObjectNode root = ParseFormText(text, resource);
    Loader(form, resource, binder).Run(root);
    // OnCreate fires once the tree is complete and no component is marked as loading. An exception
    // in it goes to the error box, while a load error passes on to the caller.
    Fire(form.OnCreate, &form);
}

void ReadForm(TForm& form, const std::string& resource, const FormBinder& binder)
{
    QFile file(QString::fromStdString(resource));
    if (!file.open(QIODevice::ReadOnly)) throw Exception("Resource " + resource + " not found");
    const QByteArray bytes = file.readAll();
    // The view points into bytes, which therefore has to live until the call returns.
    ReadFormText(form, std::string_view(bytes.constData(), std::size_t(bytes.size())), resource, binder);
}

}  // namespace vcl::detail
