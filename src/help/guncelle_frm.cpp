#include "help/guncelle_frm.h"

Tguncelle_frm::Tguncelle_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("guncelle_frm"));
    SetupFrame(QStringLiteral("Güncelle"), {374, 95}, {244, 236}, Border::Dialog);
}
