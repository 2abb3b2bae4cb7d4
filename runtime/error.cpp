/*
 * Builds run-time errors whose what() text joins the parts as "description: object, operation".
 */
#include "error.h"

#include <utility>

RuntimeError::RuntimeError(std::string description, std::string object, std::string operation)
    : std::runtime_error(description + ": " + object + ", " + operation)
    , desc(std::move(description))
    , obj(std::move(object))
    , op(std::move(operation))
{
}

// Fixes the description, so only the object and operation vary.
OutOfRangeError::OutOfRangeError(std::string object, std::string operation)
    : RuntimeError("Subscript out of range", std::move(object), std::move(operation))
{
}
