#pragma once
#include <stdexcept>
#include <string>

namespace fw {

// Base of every exception the framework raises; what() carries the whole message.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

} // namespace fw
