#include "composer/ana_frm.h"

#include <QGroupBox>

void Tana_frm::CreatePalette()
{
    GroupBox2 = new QGroupBox(QStringLiteral("Gülücükler"), m_client);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, 111, 353, 170);
}

void Tana_frm::ImageClick(int) { }
