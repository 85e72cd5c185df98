#pragma once

#include <stdexcept>
#include <string>

namespace calc {

// A text that is not a number, or an operation on an Empty value. The calculations catch
// this one and tell the user what to type.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The floating-point conditions that end a calculation. They are detected by explicit
// checks, so the FPU never traps; the window reports what() to the user.
class FloatingPointError : public std::runtime_error {
public:
    enum class Fault { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatingPointError(Fault fault) : std::runtime_error(message(fault)), m_fault(fault) {}

    Fault fault() const { return m_fault; }

    static const char* message(Fault fault) {
        switch (fault) {
        case Fault::DivisionByZero:
            return "Floating point division by zero";
        case Fault::InvalidOperation:
            return "Invalid floating point operation";
        case Fault::Overflow:
            return "Floating point overflow";
        }
        return "Invalid floating point operation";
    }

private:
    Fault m_fault;
};

} // namespace calc
