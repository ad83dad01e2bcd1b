#include "support/atomic_file.h"

#include <fstream>
#include <system_error>

#include "support/runtime_error.h"

namespace rovindel {

void RenameReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::rename(from, to);
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         const ReplaceFileStep& replace) {
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  std::filesystem::path temp = target;
  temp += ".tmp";
  try {
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) throw RuntimeError(err::PathFileAccess, "Path/File access error: " + temp.string());
      out.write(content.data(), static_cast<std::streamsize>(content.size()));
      out.flush();
      if (!out) throw RuntimeError(err::PathFileAccess, "Path/File access error: " + temp.string());
    }
    replace(temp, target);
  } catch (const std::filesystem::filesystem_error& e) {
    std::filesystem::remove(temp, ec);
    throw RuntimeError(err::PathFileAccess, std::string("Path/File access error: ") + e.what());
  } catch (...) {
    std::filesystem::remove(temp, ec);
    throw;
  }
}

}  // namespace rovindel
