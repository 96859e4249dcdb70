/*
 * Counts every platform except Platform::Other as a mobile phone.
 */
#pragma once

#include "engine/platform/application.hpp"

namespace parapet {

struct DevicePlatformScript {
    static bool IsMobilePhonePlatform() { return Application::RunsOn() != Platform::Other; }
};

}  // namespace parapet
