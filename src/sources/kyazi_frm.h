#pragma once

#include "platform/form.h"

class Tkyazi_frm : public Form
{
    Q_OBJECT
public:
    explicit Tkyazi_frm(QWidget *parent = nullptr);
};
