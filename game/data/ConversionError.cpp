/*
 * Hands the message to std::runtime_error, whose what() then returns it.
 */
#include "game/data/ConversionError.h"

namespace Utils {

ConversionError::ConversionError(const std::string& message) : std::runtime_error(message) {}

}  // namespace Utils
