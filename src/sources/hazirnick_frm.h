#pragma once

#include "platform/form.h"

class Thazirnick_frm : public Form
{
    Q_OBJECT
public:
    explicit Thazirnick_frm(QWidget *parent = nullptr);
};
