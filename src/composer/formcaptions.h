#pragma once

#include "text/outputforms.h"

#include <QString>

// What the user reads for each copy form in "Farklı kopyala", e.g. "Forum (BBCode)".
QString outputFormCaption(OutputForm form);
