#pragma once
// Objects, components with owners, and the event types of the layer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// The keys and mouse buttons held during a mouse event.
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftFlag> flags)
    {
        for (TShiftFlag f : flags) bits_ |= Bit(f);
    }
    constexpr bool Contains(TShiftFlag f) const { return (bits_ & Bit(f)) != 0; }
    constexpr TShiftState& Include(TShiftFlag f) { bits_ |= Bit(f); return *this; }

private:
    static constexpr std::uint8_t Bit(TShiftFlag f) { return std::uint8_t(1u << f); }
    std::uint8_t bits_ = 0;
};

// What closing a form does; an OnClose handler may change it.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

namespace vcl::detail {
struct PropValue;
class ReadContext;
class Loader;
}  // namespace vcl::detail

// A component belongs to its owner, which destroys it. Names are unique among
// the components of one owner.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    TComponent* Owner() const { return owner_; }
    TComponent* FindComponent(const std::string& name) const;

    // True while the form reader sets the component's properties.
    bool Loading() const { return loading_; }

protected:
    // Reader hooks. ReadProperty sets one property from a form resource and
    // throws Exception when the name or the value does not fit; the base
    // knows Name and Tag. SetParentComponent attaches the component to the
    // object it is nested in (a control to its parent, an item to its menu).
    // Loaded runs once all properties of the resource are set.
    virtual void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                              vcl::detail::ReadContext& context);
    virtual void SetParentComponent(TComponent* parent);
    virtual void Loaded();

    void DestroyComponents();

private:
    friend class vcl::detail::Loader;
    void Insert(TComponent* c) { components_.push_back(c); }
    void Remove(TComponent* c);

    std::string name_;
    TComponent* owner_;
    std::vector<TComponent*> components_;
    bool loading_ = false;

public:
    int Tag = 0;
};
