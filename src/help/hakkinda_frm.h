#pragma once

#include "platform/form.h"

class Thakkinda_frm : public Form
{
    Q_OBJECT
public:
    explicit Thakkinda_frm(QWidget *parent = nullptr);
};
