/*
 * Keeps registry-like settings in a tree ordered by hive and upper-cased path, and turns that tree
 * into a text file and back. Lookups and changes first bring a key to one normal form, so
 * differing spellings meet at one entry. FileText and LoadFile are inverses and must change
 * together: one escapes and names sections, the other undoes both. The file store passes each
 * change through Change, which saves at once or, under a hold, leaves the saving to ReleaseWrites;
 * a failed save puts back an earlier copy of the tree. The section list must be set before a file
 * is loaded.
 */
#include "platform/settings/settings_store.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <system_error>
#include <utility>

#include "support/runtime_error.h"

namespace rovindel {

namespace {

// Each hive with its registry name and the word a settings file names a key
// of it by when no section of the program's holds it.
struct HiveNames {
  Hive hive;
  std::string_view name;
  std::string_view word;
};
// Lookups by handle, name and word walk this one table, so a hive's three forms stay together. The
// words are matched in exact case when a file is read.
constexpr std::array<HiveNames, 7> kHives{{
    {Hive::ClassesRoot, "HKEY_CLASSES_ROOT", "classes"},
    {Hive::CurrentConfig, "HKEY_CURRENT_CONFIG", "config"},
    {Hive::CurrentUser, "HKEY_CURRENT_USER", "user"},
    {Hive::DynData, "HKEY_DYN_DATA", "dyn"},
    {Hive::LocalMachine, "HKEY_LOCAL_MACHINE", "machine"},
    {Hive::PerformanceData, "HKEY_PERFORMANCE_DATA", "performance"},
    {Hive::Users, "HKEY_USERS", "users"},
}};

std::string Upper(std::string_view s) {
  std::string out(s);
  // toupper is undefined for negative values other than EOF, which a plain char above 0x7F can be,
  // hence the cast.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// "a\\b\" and "\a\b" name the same key as "a\b".
std::string NormalizePath(std::string_view key) {
  std::string out;
  bool pendingSeparator = false;
  for (char c : key) {
    if (c == '\\' || c == '/') {
      // A separator is remembered and written once the next ordinary character comes. So "/a//b/"
      // gives "a\b": the leading one finds out empty, the run counts once and the trailing one is
      // dropped.
      pendingSeparator = !out.empty();
      continue;
    }
    if (pendingSeparator) out.push_back('\\');
    pendingSeparator = false;
    out.push_back(c);
  }
  return out;
}

// ReadQuoted undoes this, so each escape here needs its case there. Line breaks must be escaped
// because LoadFile reads line by line and drops a carriage return at a line's end.
std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

bool SameText(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

std::string Replaced(std::string_view text, char from, char to) {
  std::string out(text);
  std::replace(out.begin(), out.end(), from, to);
  return out;
}

// A key's section: the name of the program's section that holds it, then
// its path below that key, each key apart from the next by "/"; or its
// hive's word and its path.
std::string SectionOf(const SettingsSections& sections, Hive hive, const std::string& path) {
  // The first entry that holds the path wins, so where one entry's key lies below another's, their
  // order in the list decides the name.
  for (const SettingsSection& section : sections) {
    if (section.hive != hive) continue;
    const std::string key = NormalizePath(section.key);
    if (SameText(path, key)) return std::string(section.name);
    // The test for a separator right after the key keeps "SOFTWARE\Maker\Programs" from being
    // taken for a key below "SOFTWARE\Maker\Program".
    if (path.size() > key.size() && path[key.size()] == '\\' && SameText(std::string_view(path).substr(0, key.size()), key))
      return std::string(section.name) + "/" + Replaced(std::string_view(path).substr(key.size() + 1), '\\', '/');
  }
  for (const HiveNames& h : kHives)
    if (h.hive == hive) return path.empty() ? std::string(h.word) : std::string(h.word) + "/" + Replaced(path, '\\', '/');
  return {};
}

// The hive and key path of a section; none for a name of neither form.
std::optional<std::pair<Hive, std::string>> KeyOfSection(const SettingsSections& sections, std::string_view name) {
  const size_t slash = name.find('/');
  // Without a slash, substr runs to the end and the whole name is the first part.
  const std::string_view first = name.substr(0, slash);
  const std::string below = slash == std::string_view::npos ? "" : Replaced(name.substr(slash + 1), '/', '\\');
  const auto under = [&](std::string_view key) {
    // With an empty key the joined path starts with a separator, which NormalizePath drops:
    // "machine/SOFTWARE/Other" becomes "\SOFTWARE\Other" and then "SOFTWARE\Other".
    return NormalizePath(below.empty() ? std::string(key) : std::string(key) + "\\" + below);
  };
  // The program's sections are tried before the hive words, so a section named like a hive word
  // would hide that hive.
  for (const SettingsSection& section : sections)
    if (SameText(first, section.name)) return std::pair(section.hive, under(section.key));
  for (const HiveNames& h : kHives)
    if (first == h.word) return std::pair(h.hive, under(""));
  return std::nullopt;
}

// Reads a quoted string starting at s[pos] == '"'; advances pos past the closing quote.
bool ReadQuoted(std::string_view s, size_t& pos, std::string& out) {
  if (pos >= s.size() || s[pos] != '"') return false;
  ++pos;
  out.clear();
  while (pos < s.size()) {
    char c = s[pos++];
    if (c == '"') return true;
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    // A backslash as the last character has nothing to escape, and reading on would pass the end
    // of s.
    if (pos >= s.size()) return false;
    switch (s[pos++]) {
      case '\\': out.push_back('\\'); break;
      case '"': out.push_back('"'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case '0': out.push_back('\0'); break;
      // An unknown escape fails the whole string instead of passing through, so the caller reports
      // the line and no altered text is stored.
      default: return false;
    }
  }
  return false;
}

// Reads the whole file through `calls`. False when there is no such file;
// otherwise `failure` says why it could not be opened or read, or is empty.
bool ReadWholeFile(const std::filesystem::path& file, const FileSystemCalls& calls, std::string& content,
                   std::string& failure) {
  int fd = -1;
  // A signal can interrupt the open before it is done; that is no failure of the file, so it is
  // tried again.
  do fd = calls.Open(file.c_str(), O_RDONLY | O_CLOEXEC, 0);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A missing file is the ordinary first run and is told apart from one that is there but
    // refused, which must not be taken for empty settings.
    if (errno == ENOENT) return false;
    failure = std::generic_category().message(errno);
    return true;
  }
  char buffer[1 << 14];
  for (;;) {
    const ssize_t n = calls.Read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = std::generic_category().message(errno);
      // What was read before the error is dropped, so half a file is not handed on as its content.
      content.clear();
      break;
    }
    content.append(buffer, static_cast<size_t>(n));
  }
  calls.Close(fd);
  return true;
}

}  // namespace

std::optional<Hive> HiveFromHandle(uint32_t handle) {
  // The table is searched instead of casting the number, since a cast would accept a handle that
  // names no hive.
  for (const HiveNames& h : kHives)
    if (static_cast<uint32_t>(h.hive) == handle) return h.hive;
  return std::nullopt;
}

std::string_view HiveName(Hive hive) {
  for (const HiveNames& h : kHives)
    if (h.hive == hive) return h.name;
  return {};
}

std::optional<Hive> HiveFromName(std::string_view name) {
  for (const HiveNames& h : kHives)
    if (h.name == name) return h.hive;
  return std::nullopt;
}

std::string SettingsStore::GetText(Hive hive, std::string_view key, std::string_view name) const {
  auto v = Get(hive, key, name);
  return v && v->type == SettingValue::Type::Text ? v->text : std::string();
}

void SettingsStore::SetText(Hive hive, std::string_view key, std::string_view name, std::string text) {
  Set(hive, key, name, SettingValue::OfText(std::move(text)));
}

void SettingsStore::SetDword(Hive hive, std::string_view key, std::string_view name, uint32_t value) {
  Set(hive, key, name, SettingValue::OfDword(value));
}

bool MemorySettingsStore::KeyExists(Hive hive, std::string_view key) const {
  const std::string path = NormalizePath(key);
  if (path.empty()) return true;  // the hive itself
  return tree_.count({hive, Upper(path)}) != 0;
}

std::optional<SettingValue> MemorySettingsStore::Get(Hive hive, std::string_view key, std::string_view name) const {
  // The tree is keyed by the normalized, upper-cased path; a lookup that left out either step
  // would miss keys that exist.
  auto k = tree_.find({hive, Upper(NormalizePath(key))});
  if (k == tree_.end()) return std::nullopt;
  auto v = k->second.values.find(Upper(name));
  if (v == k->second.values.end()) return std::nullopt;
  return v->second.value;
}

void MemorySettingsStore::CreateKey(Hive hive, std::string_view key) { CreateKeyPath(hive, key); }

void MemorySettingsStore::CreateKeyPath(Hive hive, std::string_view key) {
  const std::string path = NormalizePath(key);
  size_t pos = 0;
  // Each pass makes one longer prefix: "a\b\c" makes "a", "a\b" and "a\b\c". The last pass sets
  // pos to one past the size, which ends the loop.
  while (pos <= path.size() && !path.empty()) {
    size_t next = path.find('\\', pos);
    if (next == std::string::npos) next = path.size();
    const std::string prefix = path.substr(0, next);
    auto [it, inserted] = tree_.try_emplace({hive, Upper(prefix)});
    // An existing key keeps the spelling it was first given, which is the one written to the file.
    if (inserted) it->second.path = prefix;
    pos = next + 1;
  }
}

void MemorySettingsStore::Set(Hive hive, std::string_view key, std::string_view name, SettingValue value) {
  CreateKeyPath(hive, key);
  // For the hive itself the path is empty and CreateKeyPath makes nothing, so the entry is made
  // here.
  Key& k = tree_[{hive, Upper(NormalizePath(key))}];
  auto [it, inserted] = k.values.try_emplace(Upper(name));
  // Writing "NAME" over "Name" replaces the value and leaves the first spelling.
  if (inserted) it->second.name = std::string(name);
  it->second.value = std::move(value);
}

FileSettingsStore::FileSettingsStore(std::filesystem::path file, std::ostream* diagnostics,
                                     const FileSystemCalls& calls, SettingsSections sections)
    : file_(std::move(file)), calls_(calls) {
  // LoadFile resolves section names through sections_, so it must be filled before Load runs.
  sections_ = std::move(sections);
  Load(diagnostics);
}

void FileSettingsStore::CreateKey(Hive hive, std::string_view key) {
  // The base's version is named outright; an unqualified call would be virtual and come back here
  // without end.
  Change([&] { MemorySettingsStore::CreateKey(hive, key); });
}

void FileSettingsStore::Set(Hive hive, std::string_view key, std::string_view name, SettingValue value) {
  // The value may be moved because Change runs the function exactly once on either of its paths.
  Change([&] { MemorySettingsStore::Set(hive, key, name, std::move(value)); });
}

void FileSettingsStore::Change(const std::function<void()>& change) {
  if (readOnly_ || holds_ > 0) {
    change();
    // A read-only store marks nothing as pending, so the release of a hold finds nothing to write.
    pending_ = !readOnly_;
    return;
  }
  // The whole tree is copied because one change may make several keys along a path, and a failed
  // save must undo them together.
  Tree before = tree_;
  change();
  try {
    Save();
  } catch (...) {
    tree_ = std::move(before);
    throw;
  }
}

void FileSettingsStore::HoldWrites() {
  // Holds nest, and the outermost one takes the copy; a copy taken by an inner hold would lose the
  // state that the file still has.
  if (holds_++ > 0) return;
  beforeHold_ = tree_;
  pending_ = false;
}

void FileSettingsStore::ReleaseWrites() {
  // A release without a hold is ignored, and an inner release just lowers the count. With two
  // holds the first release takes holds_ from 2 to 1 and writes nothing.
  if (holds_ == 0 || --holds_ > 0) return;
  Tree before = std::move(beforeHold_);
  beforeHold_.clear();
  if (!pending_) return;
  // Cleared before the save, because a failed save rolls the tree back and then nothing is left to
  // write.
  pending_ = false;
  try {
    Save();
  } catch (...) {
    tree_ = std::move(before);
    throw;
  }
}

HeldSettingsWrites::~HeldSettingsWrites() {
  // Still has a store when Write was not called. Destructors are noexcept by default, so an error
  // leaving this one would end the program, even while another error is being handled.
  if (store_ != nullptr) IgnoreErrors([this] { store_->ReleaseWrites(); });
}

void HeldSettingsWrites::Write() {
  if (store_ == nullptr) return;
  // The pointer is cleared before the release. If that throws, the destructor must not release
  // again, which would take away a hold of an enclosing command.
  SettingsStore& store = *std::exchange(store_, nullptr);
  store.ReleaseWrites();
}

std::string MemorySettingsStore::FileText() const {
  std::ostringstream out;
  out << "; Rovindel settings: one [section] a key, one \"name\"=value line a value\n";
  for (const auto& [id, key] : tree_) {
    // A key that holds no value is made again by the section of a key below
    // it, so only a key with nothing below it is written empty: a program's
    // section does not come with one of each key above it.
    if (key.values.empty()) {
      // Keys below need not follow directly: "MAKER 2" sorts between "MAKER" and "MAKER\PROGRAM",
      // as a space comes before a backslash. Searching from the path with its separator skips such
      // neighbours.
      const auto below = tree_.lower_bound({id.first, id.second + "\\"});
      if (below != tree_.end() && below->first.first == id.first && below->first.second.starts_with(id.second + "\\"))
        continue;
    }
    out << "\n[" << Escape(SectionOf(sections_, id.first, key.path)) << "]\n";
    for (const auto& [upper, nv] : key.values) {
      out << '"' << Escape(nv.name) << "\"=";
      if (nv.value.type == SettingValue::Type::Text) {
        out << '"' << Escape(nv.value.text) << "\"\n";
      } else {
        char buf[16];
        // Padded to eight digits because LoadFile accepts exactly that many: 26 is written as
        // 0000001a.
        std::snprintf(buf, sizeof buf, "%08x", nv.value.dword);
        out << "dword:" << buf << "\n";
      }
    }
  }
  return out.str();
}

void FileSettingsStore::Save() const {
  // The first write of a session makes the settings folder.
  std::error_code ec;
  // The error code is not looked at here; a folder that could not be made is left to show up as a
  // failure of the write below.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  WriteFileAtomically(file_, FileText(), calls_);
}

MemorySettingsStore::LoadResult MemorySettingsStore::LoadFile(const std::filesystem::path& file,
                                                              const FileSystemCalls& calls) {
  LoadResult result;
  std::string content;
  if (!ReadWholeFile(file, calls, content, result.failure)) return result;  // no file yet: an empty store
  if (!result.failure.empty()) {
    // lineNumber stays 0 on this path, which the read-only store uses to leave the line out of its
    // warning.
    result.unreadable = true;
    return result;
  }
  std::istringstream in(content);
  std::string line;
  Hive hive = Hive::LocalMachine;
  std::string keyPath;
  bool inKey = false;
  std::string& failure = result.failure;
  int& lineNumber = result.lineNumber;
  while (failure.empty() && std::getline(in, line)) {
    ++lineNumber;
    // Accepts files with CRLF line ends; the carriage return would otherwise fail the checks on
    // the end of a line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string_view s(line);
    if (s.empty() || s.front() == ';') continue;
    if (s.front() == '[') {
      // A lone "[" is refused here too, so the line has at least two characters when the brackets
      // are cut off.
      if (s.back() != ']') { failure = "unclosed section"; break; }
      std::string_view inner = s.substr(1, s.size() - 2);
      const size_t slash = inner.find('\\');
      keyPath.clear();
      if (auto h = HiveFromName(inner.substr(0, slash))) {
        // A file written before sections had names: the hive, then the path
        // escaped as a name is.
        hive = *h;
        if (slash != std::string_view::npos) {
          // Quotes are put around the path so that ReadQuoted can undo its escapes. A bare quote
          // inside would end the string early, which the check of pos against the full size
          // catches.
          std::string quoted = "\"" + std::string(inner.substr(slash + 1)) + "\"";
          size_t pos = 0;
          if (!ReadQuoted(quoted, pos, keyPath) || pos != quoted.size()) { failure = "bad key path"; break; }
        }
      } else {
        std::string quoted = "\"" + std::string(inner) + "\"", name;
        size_t pos = 0;
        if (!ReadQuoted(quoted, pos, name) || pos != quoted.size()) { failure = "bad section name"; break; }
        const auto key = KeyOfSection(sections_, name);
        if (!key) { failure = "unknown section"; break; }
        hive = key->first;
        keyPath = key->second;
      }
      // The key is made even if no value follows, so a key without values survives being saved and
      // loaded.
      CreateKeyPath(hive, keyPath);
      inKey = true;
      continue;
    }
    if (!inKey) { failure = "value outside a key"; break; }
    size_t pos = 0;
    std::string name, text;
    // ReadQuoted leaves pos just past the closing quote, and the equals sign must stand right
    // there, with no space between.
    if (!ReadQuoted(s, pos, name) || pos >= s.size() || s[pos] != '=') { failure = "bad value name"; break; }
    ++pos;
    if (pos < s.size() && s[pos] == '"') {
      if (!ReadQuoted(s, pos, text) || pos != s.size()) { failure = "bad text value"; break; }
      // Named as the base's version because Load runs in the constructor of FileSettingsStore: the
      // virtual Set would go through Change and rewrite the file for each value while it is being
      // read.
      MemorySettingsStore::Set(hive, keyPath, name, SettingValue::OfText(text));
    } else if (s.substr(pos, 6) == "dword:" && s.size() == pos + 14 &&
               std::all_of(s.begin() + static_cast<long>(pos) + 6, s.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
      // Exactly eight hex digits got this far, so the result is at most 0xFFFFFFFF and the cast
      // loses nothing.
      const auto v = static_cast<uint32_t>(std::strtoul(std::string(s.substr(pos + 6)).c_str(), nullptr, 16));
      MemorySettingsStore::Set(hive, keyPath, name, SettingValue::OfDword(v));
    } else {
      failure = "bad value";
    }
  }
  // Sections before the bad line are already in the tree; dropping them keeps a store from running
  // on half of its settings.
  if (!failure.empty()) tree_.clear();
  return result;
}

void FileSettingsStore::Load(std::ostream* diagnostics) {
  const LoadResult result = LoadFile(file_, calls_);
  if (result.failure.empty()) return;
  if (result.unreadable) {
    // Whatever keeps it from us (its mode, a failing disk) may not last;
    // what it holds must outlive this run.
    readOnly_ = true;
    if (diagnostics)
      *diagnostics << "rovindel: the settings file " << file_.string() << " could not be read (" << result.failure
                   << "); it is left as it is, and settings changed in this run are not saved.\n";
    return;
  }

  std::filesystem::path aside = file_;
  aside += ".bad";
  std::error_code ec;
  // Moved, not copied, so the next save makes a new file under the old name. The name aside is the
  // same each time, so a newer bad file replaces an older one.
  std::filesystem::rename(file_, aside, ec);
  if (diagnostics) {
    *diagnostics << "rovindel: the settings file " << file_.string() << " could not be read (line "
                 << result.lineNumber << ": " << result.failure << ")";
    if (ec) *diagnostics << " and could not be moved aside (" << ec.message() << ")";
    else *diagnostics << "; it was kept as " << aside.string();
    *diagnostics << ". Starting with empty settings.\n";
  }
}

ReadOnlySettingsStore::ReadOnlySettingsStore(const std::filesystem::path& file, std::ostream& diagnostics,
                                             SettingsSections sections) {
  sections_ = std::move(sections);
  // Unlike FileSettingsStore, a file that cannot be understood stays where it is, since this run
  // must not touch it.
  const LoadResult result = LoadFile(file);
  if (result.failure.empty()) return;
  diagnostics << "rovindel: warning: the settings file " << file.string() << " could not be read (";
  if (result.lineNumber > 0) diagnostics << "line " << result.lineNumber << ": ";
  diagnostics << result.failure << "); the default settings are used.\n";
}

std::filesystem::path DefaultSettingsPath() {
  // A variable that is set but empty counts as not set, here and for the two below.
  if (const char* explicitPath = std::getenv("ROVINDEL_SETTINGS"); explicitPath && *explicitPath)
    return explicitPath;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "rovindel" / "settings.ini";
  const char* home = std::getenv("HOME");
  // With no home folder the path starts at ".", so the settings then depend on the folder the
  // program is run from.
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "rovindel" / "settings.ini";
}

}  // namespace rovindel
