#include "core/mathguard.h"

namespace mensurio {

const char* const kInvalidOperationMessage = "Invalid floating point operation";
const char* const kDivisionByZeroMessage = "Floating point division by zero";
const char* const kOverflowMessage = "Floating point overflow";

const char* mathErrorText(MathError::Kind kind)
{
    switch (kind) {
    case MathError::Invalid: return kInvalidOperationMessage;
    case MathError::DivideByZero: return kDivisionByZeroMessage;
    case MathError::Overflow: return kOverflowMessage;
    }
    return kInvalidOperationMessage;
}

MathError::MathError(Kind kind) : std::runtime_error(mathErrorText(kind)), m_kind(kind) {}

namespace fp {
void raise(MathError::Kind kind) { throw MathError(kind); }
}  // namespace fp

}  // namespace mensurio
