#pragma once

#include "engine/graphics/label.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// A faint line in the corner of every screen that shows what the advertising SDK reports. It takes no press,
// and fades away until there is more to report.
class ConsoleScript final : public Script {
public:
    static inline Ref<Node> GO;
    static inline Ref<Label> Text;

    static void Log(std::string_view log);

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    static inline float secondsLeftInView_ = 0;
};

void BuildConsole(Node& root);

}  // namespace parapet
