#include "help/anlam_frm.h"

Tanlam_frm::Tanlam_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("anlam_frm"));
    SetupFrame(QStringLiteral("Nickler anlamsız görünüyor"), {448, 200}, {240, 165}, Border::Dialog);
}
