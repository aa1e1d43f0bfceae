#pragma once
// The error box, in which the layer shows an exception that escaped a handler
// or the start-up.

#include <exception>
#include <string>

#include "SysUtils.h"

namespace vcl::detail {

// The message of the exception being handled; call it inside a catch block.
inline std::string CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

// The message (a full stop added when its last character comes after '.'),
// a stop icon, an OK button and the application's title as caption.
void ShowErrorBox(const std::string& message);

}  // namespace vcl::detail
