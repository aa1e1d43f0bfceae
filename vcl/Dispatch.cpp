// The dispatch point of every event handler and the error box it shows.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Forms.h"
#include "detail/ErrorBox.h"

namespace {

int g_paintDepth = 0;

std::string ErrorText(const std::string& message)
{
    std::string text = message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace

namespace vcl::detail {

void ShowErrorBox(const std::string& message)
{
    Application->Initialize();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Application->Title()),
                    QString::fromStdString(ErrorText(message)), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::string CurrentExceptionMessage()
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

PaintGuard::PaintGuard() { ++g_paintDepth; }

PaintGuard::~PaintGuard() { --g_paintDepth; }

bool Dispatch(const std::function<void()>& fn) noexcept
{
    Application->countdown_ = 1;  // the first ProcessMessages of a handler reads the clock
    try {
        fn();
        return true;
    } catch (...) {
        try {
            std::string message = CurrentExceptionMessage();
            if (g_paintDepth > 0) {
                // No modal loop inside a paint event: show it right after.
                QTimer::singleShot(0, qApp, [message] { ShowErrorBox(message); });
            } else {
                ShowErrorBox(message);
            }
        } catch (...) {
        }
        return false;
    }
}

}  // namespace vcl::detail
