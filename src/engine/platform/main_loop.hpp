#pragma once

#include <functional>
#include <string>

namespace parapet {

// Opens the window, calls `begin` to ask for the first scene, and runs frames until the program is closed.
void RunInWindow(const std::string& title, const std::string& iconSprite, const std::function<void()>& begin);

}  // namespace parapet
