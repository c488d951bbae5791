// Arithmetic errors as exceptions: the operation stops and the error dialog
// shows the message. Underflow and inexact results are silent.
#pragma once
#include <stdexcept>
#include <string>

namespace mensurio {

class MathError : public std::runtime_error {
public:
    enum Kind { Invalid, DivideByZero, Overflow };
    explicit MathError(Kind kind);
    Kind kind() const { return kind_; }
private:
    Kind kind_;
};

// Exact messages of the three arithmetic errors.
extern const char* const kInvalidOperationMessage;   // "Invalid floating point operation"
extern const char* const kDivisionByZeroMessage;     // "Floating point division by zero"
extern const char* const kOverflowMessage;           // "Floating point overflow"

}  // namespace mensurio
