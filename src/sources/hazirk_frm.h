#pragma once

#include "platform/form.h"

class Thazirk_frm : public Form
{
    Q_OBJECT
public:
    explicit Thazirk_frm(QWidget *parent = nullptr);
};
