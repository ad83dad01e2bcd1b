/*
 * Keeps one table for the whole process, from a file's path to a weak reference to its body, under
 * a lock that remembering and looking up both take; the table itself keeps no body alive.
 */
#include "platform/cad/saved_solids.h"

#include <map>
#include <mutex>

namespace rovindel::cad {

namespace {

std::filesystem::path Key(const std::filesystem::path& file) {
  // Settled by the path's text alone: "a/../b" and "b" share a key, a link and its target do not.
  return std::filesystem::absolute(file).lexically_normal();
}

struct SavedSolids {
  std::mutex lock;
  std::map<std::filesystem::path, std::weak_ptr<SolidCache>> byFile;
};

SavedSolids& Saved() {
  static SavedSolids saved;
  return saved;
}

}  // namespace

void RememberSavedSolid(const std::filesystem::path& file, const std::shared_ptr<SolidCache>& solid) {
  SavedSolids& saved = Saved();
  const std::lock_guard hold(saved.lock);
  std::erase_if(saved.byFile, [](const auto& entry) { return entry.second.expired(); });
  if (solid) saved.byFile[Key(file)] = solid;
  else saved.byFile.erase(Key(file));
}

std::shared_ptr<SolidCache> SavedSolid(const std::filesystem::path& file) {
  SavedSolids& saved = Saved();
  const std::lock_guard hold(saved.lock);
  const auto found = saved.byFile.find(Key(file));
  return found != saved.byFile.end() ? found->second.lock() : nullptr;
}

}  // namespace rovindel::cad
