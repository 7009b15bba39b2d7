#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/preference_value.h"

namespace store {

class PreferenceFile;

/// Opens the store file and loads its values. A damaged file has its readable rows copied into a fresh file
/// first; then it is set aside (kept beside, see setAsideDamaged), the fresh file takes its place and the
/// player is told how many values were saved and lost. Throws StoreError when no usable file can be made.
std::unique_ptr<PreferenceFile> openOrRepair(const std::filesystem::path& path, PreferenceMap& values);

/// The values of `file`, or what can be read of it when it is damaged; `shownAs` names it in the log.
/// Opening may change the file: for copies.
PreferenceMap loadOrSalvage(const std::filesystem::path& file, const std::filesystem::path& shownAs);

}  // namespace store
