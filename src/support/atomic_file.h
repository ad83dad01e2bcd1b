// Files are written whole or not at all: the content goes to a temporary
// beside the target, which then replaces it in one rename.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace rovindel {

// The step that puts the finished temporary in place of the target.
using ReplaceFileStep = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

void RenameReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Throws RuntimeError 75 when the file cannot be written; the previous file is
// then untouched and no temporary is left behind.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         const ReplaceFileStep& replace = RenameReplace);

}  // namespace rovindel
