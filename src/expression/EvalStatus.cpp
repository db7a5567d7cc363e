// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/EvalStatus.h"

std::string_view evalStatusMessage(EvalStatus status) {
    switch (status) {
        case EvalStatus::Ok:
            return {};
        case EvalStatus::CannotCompute:
            return "Calcul impossible";
        case EvalStatus::ParenthesesError:
            return "Erreur saisie: revoir les parenthèses";
        case EvalStatus::OperatorError:
            return "Erreur saisie: incompréhension sur opérateurs: ^ * / + -";
        case EvalStatus::ConversionError:
            return "Dépassement de capacité";
    }
    // Reached only for a value outside the enumerators, such as an int16_t cast to EvalStatus; it
    // then shows the same text as CannotCompute.
    return "Calcul impossible";
}
