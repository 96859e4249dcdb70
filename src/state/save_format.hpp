#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/attrition_records.hpp"
#include "state/battle_settings.hpp"
#include "state/save_load.hpp"

// The bytes of the saved files. Each file is one MS-NRBF graph; both functions exist for the root of each.
namespace parapet {

template <class Root>
std::string Encode(const Root& root);

// Throws `nrbf::FormatError` unless the bytes are such a root, with every value in its range.
template <class Root>
Root Decode(std::string_view bytes);

// The roots that are no record of their own.
using SpeedLevels = std::vector<float>;
using RegionRecords = std::vector<SavingRegionData>;
using SupportTable = BySupport<BySide<SupportCharacts>>;
using CrewsTable = ByCrew<BySide<CrewsCharacts>>;

template <>
std::string Encode(const SpeedLevels& levels);
template <>
SpeedLevels Decode(std::string_view bytes);

}  // namespace parapet
