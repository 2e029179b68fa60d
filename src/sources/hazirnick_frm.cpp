#include "sources/hazirnick_frm.h"

Thazirnick_frm::Thazirnick_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("hazirnick_frm"));
    SetupFrame(QStringLiteral("Hazır nickler"), {249, 374}, {585, 109}, Border::Dialog);
}
