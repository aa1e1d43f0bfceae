/*
 * Keeps the ownership tree of components: construction enters a component in its owner's list, and
 * destruction destroys what it owns before leaving that list. Names are looked up among direct
 * children only. The reader hooks here are the fallbacks that derived classes end in.
 */
#include "Classes.h"

#include <algorithm>

#include "SysUtils.h"
#include "detail/FormReader.h"
#include "detail/PropertyReaders.h"

TComponent::TComponent(TComponent* Owner) : owner_(Owner)
{
    if (owner_) owner_->Insert(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) owner_->Remove(this);
}

void TComponent::SetName(const std::string& name) { name_ = name; }

TComponent* TComponent::FindComponent(const std::string& name) const
{
    // Without this an empty name would match the first unnamed component.
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->name_, name)) return c;
    return nullptr;
}

void TComponent::DestroyComponents()
{
    // The last created goes first, so children usually die before their parents.
    while (!components_.empty()) {
        TComponent* c = components_.back();
        components_.pop_back();
        // Clearing the owner first keeps the child's destructor from calling Remove on this list.
        c->owner_ = nullptr;
        delete c;
    }
}

void TComponent::Remove(TComponent* c)
{
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) components_.erase(it);
}

void TComponent::ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                              vcl::detail::ReadContext&)
{
    if (SameText(name, "Tag")) {
        Tag = value.AsInt();
        return;
    }
    if (SameText(name, "Left") || SameText(name, "Top")) {
        vcl::detail::ReadPosition(value);  // where a non-visual component sat in the designer
        return;
    }
    vcl::detail::ThrowUnknownProperty(name);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Loaded() {}
