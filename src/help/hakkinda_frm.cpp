#include "help/hakkinda_frm.h"

Thakkinda_frm::Thakkinda_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("hakkinda_frm"));
    SetupFrame(QStringLiteral("Quorvel Hakkında..."), {412, 301}, {224, 167}, Border::Single);
}
