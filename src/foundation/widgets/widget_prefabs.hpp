#pragma once

namespace parapet {

// The on-screen keyboard and the info pop-up.
void RegisterWidgetPrefabs();

}  // namespace parapet
