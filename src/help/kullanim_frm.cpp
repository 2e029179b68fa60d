#include "help/kullanim_frm.h"

Tkullanim_frm::Tkullanim_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("kullanim_frm"));
    SetupFrame(QStringLiteral("Kullanım"), {232, 275}, {278, 206}, Border::ToolWindow);
}
