#pragma once

namespace parapet {

// Lets the battle reach the endless mode that is built on it.
void WireAttrition();

}  // namespace parapet
