#pragma once
// What a component reads its properties through: the handlers and the other
// components that a form resource names.

#include <functional>

#include "Classes.h"

namespace vcl::detail {

struct PropValue;

// Given to ReadProperty: resolves handler and component names.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual TNotifyEvent NotifyHandler(const PropValue& value) = 0;
    virtual TMouseEvent MouseHandler(const PropValue& value) = 0;
    virtual TCloseEvent CloseHandler(const PropValue& value) = 0;
    // Calls assign with the component the identifier names once the whole
    // resource has been created (it may come later in the text).
    virtual void Reference(const PropValue& value, std::function<void(TComponent*)> assign) = 0;
};

}  // namespace vcl::detail
