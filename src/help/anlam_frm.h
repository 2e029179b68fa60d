#pragma once

#include "platform/form.h"

class Tanlam_frm : public Form
{
    Q_OBJECT
public:
    explicit Tanlam_frm(QWidget *parent = nullptr);
};
