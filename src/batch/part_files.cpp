#include "batch/part_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <cerrno>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <system_error>

#include "batch/build_interruption.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace fs = std::filesystem;

namespace {

// A generation is a hidden folder of the output folder; the design's current
// one is named by a link of its own. Their names cannot meet: a generation's
// is its prefix and six random characters, a current link's the other prefix
// and the design's name.
constexpr std::string_view kGenerationPrefix = ".rovindel-build-";
// Where builds staged their files before there were generations.
constexpr std::string_view kOldStaging = ".rovindel-build";
constexpr std::string_view kCurrentPrefix = ".rovindel-part-";
constexpr const char* kScratch = ".scratch";
// A folder that another build removes just as this one makes its generation
// in it is made again, a few times.
constexpr int kMakeAttempts = 3;

[[noreturn]] void Refuse(const fs::path& target, const std::string& step, int error) {
  throw RuntimeError(err::PathFileAccess,
                     "Cannot write " + target.string() + ": " + step + " failed: " + std::generic_category().message(error));
}

template <typename Call>
auto Retrying(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

bool IsGeneration(const std::string& name) { return name == kOldStaging || name.starts_with(kGenerationPrefix); }

// A link a build made: a name shown through a design's current generation,
// or the current generation itself.
bool IsBuildLink(const fs::path& content) {
  const std::string text = content.string();
  return text.starts_with(kCurrentPrefix) || text.starts_with(kGenerationPrefix);
}

// The plain files of the design that an earlier version's build left in the
// folder: each part's whole set, found from its document. A file that only
// looks like one (a drawing no sketch of a document names, a mesh beside no
// solid) is the designer's.
std::set<std::string> EarlierVersionSets(const fs::path& folder, const std::string& stem,
                                         const std::set<std::string>& plain) {
  std::set<std::string> sets;
  for (const std::string& name : plain) {
    const fs::path file(name);
    if (file.extension() != ".json" || !NamedAsFileOf(stem, file)) continue;
    const std::string part = file.stem().string();
    if (!plain.contains(part + ".step")) continue;
    std::unique_ptr<cad::Document> document;
    try {
      document = cad::LoadDocument(folder / name);
    } catch (const std::exception&) {
      continue;
    }
    if (document == nullptr || document->GetType() != static_cast<int>(cad::DocumentType::Part)) continue;
    const auto drawings = SketchDrawings(*document, part);
    if (!std::all_of(drawings.begin(), drawings.end(), [&](const auto& d) { return plain.contains(d.first); }))
      continue;
    // An earlier version drew the sketches of points alone too.
    for (const auto& feature : document->Features())
      if (feature->GetSpecificFeature() != nullptr)
        if (const std::string drawing = part + "-" + FileNamePart(feature->Name()) + ".svg"; plain.contains(drawing))
          sets.insert(drawing);
    for (const char* extension : {".json", ".step", ".stl", ".png"})
      if (plain.contains(part + extension)) sets.insert(part + extension);
  }
  return sets;
}

// A new generation in the folder, readable as the folder's other files are;
// its path, or empty with errno set.
fs::path MakeGeneration(const fs::path& folder) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr int kNames = 100;
  constexpr int kRandomLetters = 6;
  static std::mt19937 pick{std::random_device{}()};
  std::uniform_int_distribution<size_t> letter(0, kLetters.size() - 1);
  for (int tried = 0; tried < kNames; ++tried) {
    std::string name(kGenerationPrefix);
    for (int i = 0; i < kRandomLetters; ++i) name += kLetters[letter(pick)];
    const fs::path generation = folder / name;
    if (::mkdir(generation.c_str(), 0777) == 0) return generation;
    if (errno != EEXIST) return {};
  }
  return {};
}

// The descriptor of a folder, locked for this process alone: waiting for the
// lock, or giving up at once when another holds it. -1 when the folder is
// gone or taken; where the file system keeps no locks, the folder is the
// caller's all the same when it waits, and never when it does not.
int LockFolder(const fs::path& folder, bool wait) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (Retrying([&] { return ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)); }) == 0 || wait) return fd;
  ::close(fd);
  return -1;
}

// The output folder, locked while a build tidies it or shows its files, so
// that builds into one folder take turns there.
class OutputFolderLock {
 public:
  explicit OutputFolderLock(const fs::path& folder) : fd_(LockFolder(folder, true)) {}
  OutputFolderLock(const OutputFolderLock&) = delete;
  OutputFolderLock& operator=(const OutputFolderLock&) = delete;
  ~OutputFolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_;
};

// Removes what stopped builds left: a generation no current link names and
// no running build holds, and a link of a build that names nothing (a name
// its build did not write in the end, or the generation of one that is
// gone). Run with the output folder locked; what cannot be removed waits for
// the next build.
void ClearLeftovers(const fs::path& folder) {
  std::error_code ec;
  std::set<fs::path> shown;
  std::vector<fs::path> generations, links;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& path = it->path();
    std::error_code kind;
    if (it->is_symlink(kind)) {
      const fs::path content = fs::read_symlink(path, kind);
      if (kind || !IsBuildLink(content)) continue;
      links.push_back(path);
      if (path.filename().string().starts_with(kCurrentPrefix)) shown.insert(content);
    } else if (IsGeneration(path.filename().string()) && it->is_directory(kind)) {
      generations.push_back(path);
    }
  }
  for (const fs::path& link : links) {
    std::error_code missing;
    if (!fs::exists(link, missing) && !missing) fs::remove(link, missing);
  }
  for (const fs::path& generation : generations) {
    if (shown.count(generation.filename())) continue;
    const int fd = LockFolder(generation, false);
    if (fd < 0) continue;
    std::error_code left;
    fs::remove_all(generation, left);
    ::close(fd);
  }
}

}  // namespace

// Named as a build names the design's files: after the design, or after
// the design and a member or a sketch.
bool NamedAsFileOf(const std::string& stem, const fs::path& file) {
  const fs::path extension = file.extension();
  if (extension != ".json" && extension != ".step" && extension != ".stl" && extension != ".png" &&
      extension != ".svg")
    return false;
  const std::string name = file.stem().string();
  return name == stem || name.starts_with(stem + "-");
}

namespace {

// Whether two paths name one folder; for a folder not made yet, whether
// they would.
bool SameFolder(const fs::path& a, const fs::path& b) {
  const fs::path x = a.empty() ? fs::path(".") : a, y = b.empty() ? fs::path(".") : b;
  if (SameFile(x, y)) return true;
  std::error_code ec, ec2;
  const fs::path cx = fs::weakly_canonical(fs::absolute(x, ec), ec), cy = fs::weakly_canonical(fs::absolute(y, ec2), ec2);
  return !ec && !ec2 && cx == cy;
}

}  // namespace

std::optional<fs::path> BuildWritesOver(const fs::path& folder, const std::function<bool(const std::string&)>& written,
                                        const fs::path& file) {
  if (written(file.filename().string()) && SameFolder(file.parent_path(), folder)) return folder / file.filename();
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (written(it->path().filename().string()) && SameFile(it->path(), file)) return it->path();
  return std::nullopt;
}

std::string FileNamePart(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  return name;
}

std::vector<std::pair<std::string, const cad::Sketch*>> SketchDrawings(const cad::Document& part,
                                                                        const std::string& stem) {
  std::vector<std::pair<std::string, const cad::Sketch*>> drawings;
  for (const auto& feature : part.Features()) {
    const cad::Sketch* sketch = feature->GetSpecificFeature();
    if (sketch != nullptr && !sketch->Segments().empty())
      drawings.emplace_back(stem + "-" + FileNamePart(feature->Name()) + ".svg", sketch);
  }
  return drawings;
}

void MakeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw RuntimeError(err::PathFileAccess, "Cannot make the folder " + folder.string() + ": " + ec.message());
}

PartFiles::PartFiles(fs::path folder, std::string stem, const FileSystemCalls& calls, BuildInterruption* interruption)
    : folder_(std::move(folder)), stem_(std::move(stem)), calls_(calls), interruption_(interruption) {
  std::error_code ec;
  madeFolder_ = !fs::exists(folder_, ec);
  // An interruption waits until it has this build's generation to remove.
  std::optional<std::unique_lock<std::recursive_mutex>> held;
  if (interruption_ != nullptr) held.emplace(interruption_->Hold());
  for (int attempt = 1;; ++attempt) {
    MakeFolder(folder_);
    const OutputFolderLock lock(folder_);
    ClearLeftovers(folder_);
    generation_ = MakeGeneration(folder_);
    if (!generation_.empty()) {
      // Locked before the output folder is given back, so no other build
      // takes it for a dead build's.
      inUse_ = LockFolder(generation_, true);
      break;
    }
    if (errno != ENOENT || attempt == kMakeAttempts)
      throw RuntimeError(err::PathFileAccess, "Cannot make a folder in " + folder_.string() +
                                                  " to build in: " + std::generic_category().message(errno));
  }
  ScopeGuard removeGeneration([&] {
    fs::remove_all(generation_, ec);
    if (inUse_ >= 0) ::close(inUse_);
  });
  scratch_ = generation_ / kScratch;
  if (!fs::create_directory(scratch_, ec))
    throw RuntimeError(err::PathFileAccess, "Cannot make the folder " + scratch_.string() + ": " + ec.message());
  if (interruption_ != nullptr)
    interruption_->Unfinished(generation_, madeFolder_ ? std::optional<fs::path>(folder_) : std::nullopt);
  removeGeneration.dismiss();
}

PartFiles::~PartFiles() {
  std::error_code ec;
  if (!placed_) {
    fs::remove_all(generation_, ec);
    if (interruption_ != nullptr) interruption_->Unfinished(std::nullopt);
  }
  if (inUse_ >= 0) ::close(inUse_);
  // The links of names the new set would have added name nothing now.
  if (!placed_ && links_ > 0) {
    const OutputFolderLock lock(folder_);
    ClearLeftovers(folder_);
  }
  // Only an empty folder is removed.
  if (!placed_ && madeFolder_) fs::remove(folder_, ec);
}

fs::path PartFiles::Path(const std::string& name) {
  names_.push_back(name);
  return generation_ / name;
}

void PartFiles::Write(const std::string& name, std::string_view content) {
  WriteFileAtomically(Path(name), content, calls_);
}

// A link is made beside the files of the generation and renamed into place,
// so a name is never without its file, old or new.
void PartFiles::MakeLink(const fs::path& content, const fs::path& at) {
  const fs::path temporary = generation_ / (".link-" + std::to_string(++links_));
  if (Retrying([&] { return calls_.Symlink(content.c_str(), temporary.c_str()); }) != 0) Refuse(at, "linking", errno);
  if (Retrying([&] { return calls_.Rename(temporary.c_str(), at.c_str()); }) != 0) {
    const int error = errno;
    calls_.Unlink(temporary.c_str());
    Refuse(at, "renaming", error);
  }
}

// Files of a build from before there were generations show as they are until
// the step: they are taken into the generation shown (or one made for them)
// and their names become links to them there. Gives the generation shown.
fs::path PartFiles::Adopt(const std::vector<std::string>& names, const fs::path& current, const fs::path& shown) {
  fs::path into = folder_ / shown;
  if (shown.empty()) {
    into = MakeGeneration(folder_);
    if (into.empty()) Refuse(folder_, "making a folder for the earlier files", errno);
  }
  for (const std::string& name : names) {
    const fs::path from = folder_ / name;
    const fs::path to = into / name;
    std::error_code ec;
    fs::remove(to, ec);
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to, ec);
    if (ec) Refuse(from, "keeping it until the new files are in place", ec.value());
  }
  if (shown.empty()) MakeLink(into.filename(), current);
  return into.filename();
}

std::vector<fs::path> PartFiles::PutInPlace() {
  std::error_code ec;
  fs::remove_all(scratch_, ec);
  if (ec) throw RuntimeError(err::PathFileAccess, "Cannot remove " + scratch_.string() + ": " + ec.message());
  // An interruption finds the files all where they were or all in place.
  std::optional<std::unique_lock<std::recursive_mutex>> held;
  if (interruption_ != nullptr) held.emplace(interruption_->Hold());
  const OutputFolderLock lock(folder_);
  ClearLeftovers(folder_);

  const fs::path current = folder_ / (std::string(kCurrentPrefix) + stem_);
  fs::path shown;
  if (fs::is_symlink(fs::symlink_status(current, ec))) shown = fs::read_symlink(current, ec);
  const auto ours = [&](const std::string& name) { return fs::path(std::string(kCurrentPrefix) + stem_) / name; };

  // What each name is now, and what would refuse a file, before anything
  // changes.
  std::vector<std::string> adopt, link, through;
  for (const std::string& name : names_) {
    const fs::path at = folder_ / name;
    const fs::file_status status = fs::symlink_status(at, ec);
    if (!fs::exists(status)) {
      link.push_back(name);
    } else if (fs::is_symlink(status)) {
      // Another design's file of the same name is shown as this design's;
      // the designer's own link to a regular file elsewhere has that file
      // replaced, and any other link of the designer's is refused.
      const fs::path content = fs::read_symlink(at, ec);
      if (IsBuildLink(content)) {
        if (content != ours(name)) link.push_back(name);
      } else {
        WritableFile(at);
        through.push_back(name);
      }
    } else if (fs::is_regular_file(status)) {
      adopt.push_back(name);
      link.push_back(name);
    } else {
      // A folder, a device, a named pipe: refused, naming what it is.
      WritableFile(at);
    }
    const fs::file_status replaced = fs::status(at, ec);
    if (fs::is_regular_file(replaced)) {
      fs::permissions(generation_ / name, replaced.permissions(), ec);
      if (ec) Refuse(at, "keeping its mode", ec.value());
    }
  }
  // The earlier build's files this one does not write go with the step too:
  // those of an earlier version only where they are a part's whole set.
  std::set<std::string> plain;
  for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code kind;
    if (NamedAsFileOf(stem_, it->path()) && it->symlink_status(kind).type() == fs::file_type::regular)
      plain.insert(it->path().filename().string());
  }
  const std::set<std::string> earlier = EarlierVersionSets(folder_, stem_, plain);
  leftAlone_.clear();
  for (const std::string& name : plain) {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) continue;
    if (earlier.contains(name)) {
      adopt.push_back(name);
      link.push_back(name);
    } else {
      leftAlone_.push_back(folder_ / name);
    }
  }
  if (!adopt.empty()) shown = Adopt(adopt, current, shown);
  for (const std::string& name : link) MakeLink(ours(name), folder_ / name);
  for (const std::string& name : through) {
    StagedFile file(folder_ / name, calls_);
    file.WriteFrom(generation_ / name);
    file.PutInPlace();
  }
  SyncFolder(folder_, folder_, calls_);

  // The step.
  MakeLink(generation_.filename(), current);
  placed_ = true;
  if (interruption_ != nullptr) interruption_->Written();
  ::close(inUse_);
  inUse_ = -1;
  SyncFolder(folder_, folder_, calls_);

  // What the step left behind: the generation shown before, and the links of
  // names it had and this build did not write. A failure leaves them for the
  // next build.
  if (!shown.empty()) fs::remove_all(folder_ / shown, ec);
  ClearLeftovers(folder_);
  std::vector<fs::path> placed;
  for (const std::string& name : names_) placed.push_back(folder_ / name);
  return placed;
}

}  // namespace rovindel
