// The settings store stands in for the registry: hives holding keys with
// subkeys, each key holding named text and 32-bit values. Key paths and value
// names compare without regard to case, as the registry's do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/atomic_file.h"

namespace rovindel {

// The predefined hive handles.
enum class Hive : uint32_t {
  ClassesRoot = 0x80000000u,
  CurrentUser = 0x80000001u,
  LocalMachine = 0x80000002u,
  Users = 0x80000003u,
  PerformanceData = 0x80000004u,
  CurrentConfig = 0x80000005u,
  DynData = 0x80000006u,
};

std::optional<Hive> HiveFromHandle(uint32_t handle);
std::string_view HiveName(Hive hive);
// Exact-case lookup of the seven hive names.
std::optional<Hive> HiveFromName(std::string_view name);

// A key of the store and the section name its file gives it and each key
// below it, as a settings file of this system names its sections:
// {LocalMachine, "SOFTWARE\\Maker\\Program", "Program"} writes that key as
// [Program] and its subkey Spur as [Program/Spur]. A key no entry holds is
// named by its hive's word and its path, [machine/SOFTWARE/Other]. The names
// must differ from one another and from the hive words.
struct SettingsSection {
  Hive hive;
  std::string_view key;
  std::string_view name;
};
using SettingsSections = std::vector<SettingsSection>;

struct SettingValue {
  enum class Type { Text = 1, Dword = 4 };
  Type type = Type::Text;
  std::string text;
  uint32_t dword = 0;

  static SettingValue OfText(std::string t) { return {Type::Text, std::move(t), 0}; }
  static SettingValue OfDword(uint32_t v) { return {Type::Dword, {}, v}; }
  bool operator==(const SettingValue&) const = default;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool KeyExists(Hive hive, std::string_view key) const = 0;
  virtual std::optional<SettingValue> Get(Hive hive, std::string_view key, std::string_view name) const = 0;
  // Creates the key and every key along its path.
  virtual void CreateKey(Hive hive, std::string_view key) = 0;
  // Creates the key path as needed, then writes the value.
  virtual void Set(Hive hive, std::string_view key, std::string_view name, SettingValue value) = 0;

  // While writes are held, changes stay in memory; the release of the
  // outermost hold writes them all at once. A store kept in memory has
  // nothing to hold. See HeldSettingsWrites.
  virtual void HoldWrites() {}
  virtual void ReleaseWrites() {}

  // The stored text; empty when the value is missing or not text.
  std::string GetText(Hive hive, std::string_view key, std::string_view name) const;
  void SetText(Hive hive, std::string_view key, std::string_view name, std::string text);
  void SetDword(Hive hive, std::string_view key, std::string_view name, uint32_t value);
};

// Keeps everything in memory; the test store and the base of the file store.
class MemorySettingsStore : public SettingsStore {
 public:
  bool KeyExists(Hive hive, std::string_view key) const override;
  std::optional<SettingValue> Get(Hive hive, std::string_view key, std::string_view name) const override;
  void CreateKey(Hive hive, std::string_view key) override;
  void Set(Hive hive, std::string_view key, std::string_view name, SettingValue value) override;

 protected:
  struct NamedValue {
    std::string name;  // as first written
    SettingValue value;
  };
  struct Key {
    std::string path;                           // as first written
    std::map<std::string, NamedValue> values;  // by upper-cased name
  };
  using Tree = std::map<std::pair<Hive, std::string>, Key>;  // by upper-cased path

  void CreateKeyPath(Hive hive, std::string_view key);

  struct LoadResult {
    std::string failure;  // why the file was not taken; "" when it was, or when there is none
    bool unreadable = false;  // it could not be opened or read, as opposed to not understood
    int lineNumber = 0;       // the line that was not understood
  };
  // Reads a settings file into the store; a file that does not exist gives
  // an empty store. On a failure the store is left empty. Sections are read
  // by the names `sections` gives, and by the names of a file written before
  // them, [HKEY_LOCAL_MACHINE\\key], which the next write replaces.
  LoadResult LoadFile(const std::filesystem::path& file, const FileSystemCalls& calls = RealFileSystem());
  // The file's text of the whole store.
  std::string FileText() const;

  Tree tree_;
  SettingsSections sections_;
};

// The registry of a real session: the store kept in one text file. Every
// change rewrites the file atomically, or every change of a hold at once
// when it is released; a change that cannot be written is undone in memory
// too and reported as RuntimeError 75.
class FileSettingsStore : public MemorySettingsStore {
 public:
  // A file that cannot be parsed is moved aside to "<file>.bad", reported once
  // on `diagnostics`, and the store starts empty. A file that cannot be
  // opened or read is left as it is, reported once, and the store is
  // read-only for the run: changes stay in memory and the file is never
  // written.
  explicit FileSettingsStore(std::filesystem::path file, std::ostream* diagnostics = nullptr,
                             const FileSystemCalls& calls = RealFileSystem(), SettingsSections sections = {});

  void CreateKey(Hive hive, std::string_view key) override;
  void Set(Hive hive, std::string_view key, std::string_view name, SettingValue value) override;
  void HoldWrites() override;
  // Throws RuntimeError 75 when the held changes cannot be written, with the
  // store back as it was when the outermost hold began.
  void ReleaseWrites() override;

  const std::filesystem::path& file() const { return file_; }
  bool readOnly() const { return readOnly_; }

 private:
  void Load(std::ostream* diagnostics);
  void Change(const std::function<void()>& change);
  void Save() const;

  std::filesystem::path file_;
  const FileSystemCalls& calls_;
  bool readOnly_ = false;
  int holds_ = 0;
  bool pending_ = false;  // a held change not yet written
  Tree beforeHold_;       // the store as the file holds it while writes are held
};

// Holds the store's writes for a command, so that all it changes reaches
// the file in one write. Write() releases the hold and reports a failure;
// a hold left without it (an error ends the command) still writes what
// was changed, as far as it can.
class HeldSettingsWrites {
 public:
  explicit HeldSettingsWrites(SettingsStore& store) : store_(&store) { store.HoldWrites(); }
  HeldSettingsWrites(const HeldSettingsWrites&) = delete;
  HeldSettingsWrites& operator=(const HeldSettingsWrites&) = delete;
  ~HeldSettingsWrites();

  // Throws RuntimeError 75 when the changes cannot be written.
  void Write();

 private:
  SettingsStore* store_;  // null once written
};

// The user's settings as they stood when the store was made, for a run that
// must not change them: changes stay in memory and the file is never
// written. A file that cannot be read is named with the reason in one
// warning line on `diagnostics`, and the store starts empty.
class ReadOnlySettingsStore : public MemorySettingsStore {
 public:
  ReadOnlySettingsStore(const std::filesystem::path& file, std::ostream& diagnostics, SettingsSections sections = {});
};

// $ROVINDEL_SETTINGS, else $XDG_CONFIG_HOME/rovindel/settings.ini, else
// ~/.config/rovindel/settings.ini.
std::filesystem::path DefaultSettingsPath();

}  // namespace rovindel
