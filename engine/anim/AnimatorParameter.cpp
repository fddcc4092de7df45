/*
 * Maps type names in controller data to parameter types; "int" and "integer" mean the same, and
 * unknown names give nullopt.
 */
#include "engine/anim/AnimatorParameter.h"

namespace engine {

std::optional<ParameterType> parseParameterType(std::string_view name) {
    if (name == "float") return ParameterType::Float;
    if (name == "int" || name == "integer") return ParameterType::Int;
    if (name == "bool") return ParameterType::Bool;
    if (name == "trigger") return ParameterType::Trigger;
    return std::nullopt;
}

}  // namespace engine
