// Contact sheets: every generated picture of a group (its first path folder) scaled into one
// grid with its name under it, on a checkerboard that shows the transparent parts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "names.h"

namespace assetgen {

// Writes `out_dir`/contact_sheet_<group>.png for each group of `list`'s pictures found as PNGs
// under `generated_dir`, and returns the files written. Throws std::runtime_error when a
// picture cannot be read or a sheet cannot be written.
std::vector<std::filesystem::path> write_contact_sheets(const AssetList& list,
                                                        const std::filesystem::path& generated_dir,
                                                        const std::filesystem::path& out_dir);

}  // namespace assetgen
