#pragma once

#include "platform/form.h"

class Tgsozler_frm : public Form
{
    Q_OBJECT
public:
    explicit Tgsozler_frm(QWidget *parent = nullptr);
};
