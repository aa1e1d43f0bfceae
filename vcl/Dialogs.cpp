/*
 * Shows one application-modal text box and waits for it.
 */
#include "Dialogs.h"

#include <QMessageBox>

#include "Application.h"

void ShowMessage(const std::string& Msg)
{
    Application->Initialize();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(Application->Title()), QString::fromStdString(Msg),
                    QMessageBox::Ok);
    // Qt would otherwise guess, and might render tags in Msg.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
