#pragma once

#include <functional>
#include <optional>
#include <string>

#include "state/save_format.hpp"

// What the loaders and savers of the store share.
namespace parapet {

// Runs file operations. If one fails, logs why and returns false.
bool TrySaving(const std::function<void()>& operations);
// The same for reading and decoding.
bool TryLoading(const std::function<void()>& operations);

// Nothing if there is no such file.
std::optional<std::string> ReadSavedFile(const std::string& path);
// Leaves the folder there and empty. Its old files go in one step, so none is ever left behind alone.
void ResetFolder(const std::string& folder);

}  // namespace parapet
