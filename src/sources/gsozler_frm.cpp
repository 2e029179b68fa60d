#include "sources/gsozler_frm.h"

Tgsozler_frm::Tgsozler_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("gsozler_frm"));
    SetupFrame(QStringLiteral("Güzel Sözler"), {319, 446}, {614, 114}, Border::Dialog);
}
