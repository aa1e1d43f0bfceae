#pragma once
// Opening web pages in the desktop's browser.

#include <cstdint>
#include <functional>
#include <string>

using HWND = void*;
using HINSTANCE = void*;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// Codes ShellExecuteA returns; anything above 32 is success.
constexpr std::intptr_t SE_ERR_FNF = 2;
constexpr std::intptr_t SE_ERR_NOASSOC = 31;
constexpr std::intptr_t SE_OK = 42;

// With the verb "open" (or none): opens an http or https address in the
// default browser. The address is `parameters` when `file` names a program
// (such as "IEXPLORE.EXE"), otherwise `file` itself. The browser is started
// detached, without a shell and with the address as its one argument; the
// call never blocks and reports failure only through its result.
HINSTANCE ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
                        const char* directory, int showCommand);

namespace vcl {
// Opens an address; true when a browser was started. Replaceable so that
// tests can see the call without starting anything; returns the previous one.
using UrlOpener = std::function<bool(const std::string& address)>;
UrlOpener SetUrlOpener(UrlOpener opener);
}  // namespace vcl
