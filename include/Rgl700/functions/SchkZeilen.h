// The rows of an input's sensor check in the parameter grid of its dialog,
// from row Ab on: the check itself, then the short circuit's and the
// interruption's threshold and output value, each after the row that says
// whether it is user-defined. ZAnz ends the dialog's rows.
#pragma once

#include <cstddef>

template <size_t Ab> struct r700SchkZeilen {
    enum SchkZeile : size_t { ZSchk = Ab, ZNkss, ZKss, ZNksw, ZKsw, ZNubs, ZUbs, ZNubw, ZUbw, ZAnz };
};
