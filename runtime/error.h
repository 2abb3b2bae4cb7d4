#pragma once

#include <stdexcept>
#include <string>

// A run-time error of the form runtime: it ends the procedure where it arises
// and every caller up to the event dispatch, which reports it.
class RuntimeError : public std::runtime_error {
public:
    // description: what went wrong; object: what it happened to;
    // operation: what was being done to it.
    RuntimeError(std::string description, std::string object, std::string operation);

    const std::string& description() const { return desc; }
    const std::string& object() const { return obj; }
    const std::string& operation() const { return op; }

private:
    std::string desc;
    std::string obj;
    std::string op;
};

// An index below 0 or not below a table's size.
class OutOfRangeError : public RuntimeError {
public:
    OutOfRangeError(std::string object, std::string operation);
};
