#include "sources/kyazi_frm.h"

Tkyazi_frm::Tkyazi_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("kyazi_frm"));
    SetupFrame(QStringLiteral("Kişiselleştirilmiş Yazı"), {297, 200}, {272, 254}, Border::Dialog);
}
