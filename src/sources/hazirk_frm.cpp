#include "sources/hazirk_frm.h"

Thazirk_frm::Thazirk_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("hazirk_frm"));
    SetupFrame(QStringLiteral("Hazır karakter grupları"), {305, 273}, {590, 117}, Border::Dialog);
}
