/*
 * Opens http and https addresses through xdg-open behind a ShellExecuteA-style call. The address
 * is picked from the arguments, checked, and handed to one process-wide opener, which SetUrlOpener
 * can swap.
 */
#include "ShellApi.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "SysUtils.h"

namespace {

bool OpenWithDesktop(const std::string& address)
{
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (exe.isEmpty()) return false;
    QProcess p;
    p.setProgram(exe);
    p.setArguments(QStringList{QString::fromStdString(address)});
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    return p.startDetached();
}

vcl::UrlOpener& Opener()
{
    static vcl::UrlOpener opener = OpenWithDesktop;
    return opener;
}

// The code travels as a pointer value; it is to be compared as a number, never dereferenced.
HINSTANCE Result(std::intptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

std::string Trimmed(std::string s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    // Strips one pair of quotes; the size test keeps a lone quote from counting as both ends.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

bool IsWebAddress(const std::string& s)
{
    const bool http = s.size() > 7 && SameText(std::string_view(s).substr(0, 7), "http://");
    const bool https = s.size() > 8 && SameText(std::string_view(s).substr(0, 8), "https://");
    if (!http && !https) return false;
    // Refuses blanks and control characters. Going through unsigned char lets UTF-8 bytes from
    // 0x80 up pass instead of comparing as negative.
    for (unsigned char c : s)
        if (c < 0x21 || c == 0x7F) return false;
    return true;
}

}  // namespace

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char* parameters, const char*, int)
{
    if (operation && *operation && !SameText(operation, "open")) return Result(SE_ERR_NOASSOC);
    std::string address = Trimmed(file ? file : "");
    // The parameters count only when file holds no web address.
    if (!IsWebAddress(address)) address = Trimmed(parameters ? parameters : "");
    if (!IsWebAddress(address)) return Result(SE_ERR_FNF);
    try {
        const vcl::UrlOpener& open = Opener();
        return Result(open && open(address) ? SE_OK : SE_ERR_NOASSOC);
    } catch (...) {
        return Result(SE_ERR_NOASSOC);
    }
}

namespace vcl {
UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener old = std::move(Opener());
    // An empty function restores the xdg-open default.
    Opener() = opener ? std::move(opener) : UrlOpener(OpenWithDesktop);
    return old;
}
}  // namespace vcl
