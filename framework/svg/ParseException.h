#pragma once
#include "framework/core/Exception.h"

namespace fw::svg {

// A document, or an attribute in it, that cannot be read; what() says what and where.
class ParseException : public fw::Exception {
public:
    using Exception::Exception;
};

} // namespace fw::svg
