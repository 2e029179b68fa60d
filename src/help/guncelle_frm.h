#pragma once

#include "platform/form.h"

class Tguncelle_frm : public Form
{
    Q_OBJECT
public:
    explicit Tguncelle_frm(QWidget *parent = nullptr);
};
