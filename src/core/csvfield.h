// A text as one CSV field: quoted, with quotes doubled, when it holds a
// comma, a quote or a line end; otherwise as it is.
#pragma once
#include <string>

namespace mensurio {

std::string csvField(const std::string& text);

}  // namespace mensurio
