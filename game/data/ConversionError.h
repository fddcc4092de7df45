#pragma once
#include <stdexcept>
#include <string>

namespace Utils {

// A map value that cannot be read as the kind a getter asks for.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& message);
};

}  // namespace Utils
