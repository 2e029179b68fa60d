#pragma once

#include "platform/form.h"

class Tkullanim_frm : public Form
{
    Q_OBJECT
public:
    explicit Tkullanim_frm(QWidget *parent = nullptr);
};
