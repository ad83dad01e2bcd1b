#include "platform/sheet/xlsx_reader.h"

#include <zip.h>

#include <pugixml.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel::sheet {

namespace {

[[noreturn]] void Damaged(const std::string& why) {
  throw RuntimeError(kDamagedWorkbook, "The file is not a readable workbook: " + why + ".");
}

class Archive {
 public:
  explicit Archive(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
      zip_error_fini(&error);
      Damaged("out of memory");
    }
    zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (zip_ == nullptr) {
      zip_source_free(source);
      const std::string why = zip_error_strerror(&error);
      zip_error_fini(&error);
      Damaged("it is no sound zip archive (" + why + ")");
    }
    zip_error_fini(&error);
  }
  ~Archive() { zip_discard(zip_); }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool Has(const std::string& name) const { return zip_name_locate(zip_, name.c_str(), 0) >= 0; }

  // A part's bytes, once: the size its entry states is held to the limit
  // before anything is unpacked, and the unpacking stops there.
  std::string Read(const std::string& name) {
    if (!read_.insert(name).second) Damaged("the part " + name + " is listed twice");
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(zip_, name.c_str(), 0, &stat) != 0) Damaged("the part " + name + " is missing");
    if ((stat.valid & ZIP_STAT_SIZE) == 0) Damaged("the part " + name + " does not state its size");
    if (stat.size > kLargestPart)
      Damaged("the part " + name + " unpacks to " + std::to_string(stat.size) + " bytes, more than the " +
              std::to_string(kLargestPart) + " a part may");
    zip_file_t* file = zip_fopen_index(zip_, stat.index, 0);
    if (file == nullptr) Damaged("the part " + name + " cannot be unpacked (" + zip_strerror(zip_) + ")");
    ScopeGuard close([&] { zip_fclose(file); });
    std::string content(static_cast<size_t>(stat.size), '\0');
    zip_int64_t got = 0;
    while (static_cast<zip_uint64_t>(got) < stat.size) {
      const zip_int64_t n = zip_fread(file, content.data() + got, stat.size - static_cast<zip_uint64_t>(got));
      if (n <= 0) break;
      got += n;
    }
    char extra;
    // Reading past the stated size also verifies the checksum at the end.
    if (static_cast<zip_uint64_t>(got) != stat.size || zip_fread(file, &extra, 1) != 0)
      Damaged("the part " + name + " is cut short or damaged");
    return content;
  }

 private:
  zip_t* zip_ = nullptr;
  std::set<std::string> read_;
};

pugi::xml_document Parse(Archive& archive, const std::string& name) {
  pugi::xml_document doc;
  const std::string text = archive.Read(name);
  const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  if (!result) Damaged("the part " + name + " is not well-formed XML (" + result.description() + ")");
  return doc;
}

// The local name of an element, whatever prefix the writer gave its namespace.
std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == name) return child;
  return {};
}

template <typename Visit>
void EachChild(const pugi::xml_node& node, std::string_view name, Visit visit) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == name) visit(child);
}

// An attribute by its local name ("r:id" and "id" of another prefix alike).
const char* Attribute(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::string_view full = attribute.name();
    const size_t colon = full.find(':');
    if ((colon == std::string_view::npos ? full : full.substr(colon + 1)) == name) return attribute.value();
  }
  return nullptr;
}

// The part a relationship of the workbook points at, as a name in the archive.
std::string PartName(std::string_view target) {
  std::vector<std::string> parts;
  std::string_view rest = target;
  if (!rest.empty() && rest.front() == '/')
    rest.remove_prefix(1);
  else
    parts.push_back("xl");
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part == "..") {
      if (parts.empty()) Damaged("a relationship points outside the archive");
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.emplace_back(part);
    }
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  std::string name;
  for (const std::string& part : parts) name += (name.empty() ? "" : "/") + part;
  return name;
}

// Characters, not the bytes of their UTF-8 form.
size_t Characters(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A cell's text, held to the length a cell holds; `what` names it.
SharedText CellText(std::string text, const std::string& what) {
  if (Characters(text) > kLongestText)
    Damaged(what + " holds a text of more than " + std::to_string(kLongestText) + " characters, the most a cell holds");
  return SharedText(std::move(text));
}

// The text of a string item: its own <t>, or its rich-text runs joined;
// phonetic guides are not part of the text.
SharedText ItemText(const pugi::xml_node& item, const std::string& what) {
  std::string text;
  for (pugi::xml_node child : item.children()) {
    if (child.type() != pugi::node_element) continue;
    if (LocalName(child) == "t")
      text += child.text().get();
    else if (LocalName(child) == "r")
      text += Child(child, "t").text().get();
  }
  return CellText(std::move(text), what);
}

// Each string once: the cells that name one share it.
std::vector<SharedText> SharedStrings(Archive& archive, const std::string& name) {
  std::vector<SharedText> strings;
  if (name.empty() || !archive.Has(name)) return strings;
  const pugi::xml_document doc = Parse(archive, name);
  const pugi::xml_node sst = doc.document_element();
  if (LocalName(sst) != "sst") Damaged("the shared strings have no table");
  EachChild(sst, "si", [&](const pugi::xml_node& item) {
    strings.push_back(ItemText(item, "the shared string " + std::to_string(strings.size())));
  });
  return strings;
}

// A file's numbers take the point whatever the C library's locale.
double Number(const char* text, const std::string& cell) {
  const char* first = text;
  while (*first == ' ' || *first == '\t' || *first == '\n' || *first == '\r') ++first;
  if (*first == '+') ++first;
  const char* last = first + std::strlen(first);
  double value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  if (first == last || ec != std::errc() || end != last || !std::isfinite(value))
    Damaged("the cell " + cell + " holds \"" + std::string(text) + "\", which is no number");
  return value;
}

// "B12" into (12, 2); false when the text is no cell reference.
bool CellReference(std::string_view text, int& row, int& column) {
  size_t i = 0;
  column = 0;
  while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z') {
    column = column * 26 + (text[i] - 'A' + 1);
    if (column > kMaxColumns) return false;
    ++i;
  }
  if (i == 0 || i == text.size()) return false;
  row = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    row = row * 10 + (text[i] - '0');
    if (row > kMaxRows) return false;
  }
  return row >= 1;
}

int RowNumber(const char* text) {
  char* end = nullptr;
  const long row = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || row < 1 || row > kMaxRows) Damaged("a row is numbered \"" + std::string(text) + "\"");
  return static_cast<int>(row);
}

// The rows and cells read so far, every worksheet together.
struct Counts {
  int rows = 0;
  int cells = 0;
};

void ReadSheet(Archive& archive, const std::string& name, const std::vector<SharedText>& strings, Worksheet& sheet,
               Counts& counts) {
  const pugi::xml_document doc = Parse(archive, name);
  const pugi::xml_node data = Child(doc.document_element(), "sheetData");
  if (!data) Damaged("the sheet " + sheet.Name() + " has no cell data");
  int row = 0;
  EachChild(data, "row", [&](const pugi::xml_node& rowNode) {
    if (++counts.rows > kMostRows)
      Damaged("its worksheets hold more than " + std::to_string(kMostRows) + " rows, the most read");
    // Row and cell references may be left out; each then follows the one before.
    if (const char* r = Attribute(rowNode, "r"))
      row = RowNumber(r);
    else if (++row > kMaxRows)
      Damaged("the sheet " + sheet.Name() + " has too many rows");
    int column = 0;
    EachChild(rowNode, "c", [&](const pugi::xml_node& cell) {
      if (++counts.cells > kMostCells)
        Damaged("its worksheets hold more than " + std::to_string(kMostCells) + " cells, the most read");
      int cellRow = row;
      if (const char* r = Attribute(cell, "r")) {
        if (!CellReference(r, cellRow, column) || cellRow != row)
          Damaged("the sheet " + sheet.Name() + " has a cell \"" + std::string(r) + "\" out of its row");
      } else if (++column > kMaxColumns) {
        Damaged("the sheet " + sheet.Name() + " has too many columns");
      }
      const std::string at = sheet.Name() + "!" + (Attribute(cell, "r") ? Attribute(cell, "r") : "?");
      const std::string type = Attribute(cell, "t") ? Attribute(cell, "t") : "n";
      const pugi::xml_node v = Child(cell, "v");
      CellValue value;
      if (type == "inlineStr") {
        value = ItemText(Child(cell, "is"), "the cell " + at);
      } else if (!v) {
        // A cell with a style only, or a formula never computed.
      } else if (type == "s") {
        const double index = Number(v.text().get(), at);
        if (index < 0 || index >= static_cast<double>(strings.size()) || index != std::floor(index))
          Damaged("the cell " + at + " names a shared string that is not there");
        value = strings[static_cast<size_t>(index)];
      } else if (type == "str" || type == "d") {
        value = CellText(v.text().get(), "the cell " + at);
      } else if (type == "b") {
        const std::string_view flag = v.text().get();
        if (flag != "0" && flag != "1") Damaged("the cell " + at + " holds no truth value");
        value = Boolean{flag == "1"};
      } else if (type == "e") {
        value = ErrorValue{CellText(v.text().get(), "the cell " + at)};
      } else if (type == "n") {
        value = Number(v.text().get(), at);
      } else {
        Damaged("the cell " + at + " has an unknown type \"" + type + "\"");
      }
      sheet.SetCell(cellRow, column, std::move(value));
      // A formula is kept beside the value the file last computed of it, so
      // that a reader may tell the one from a value typed in.
      if (const pugi::xml_node f = Child(cell, "f"))
        sheet.SetFormula(cellRow, column, CellText(f.text().get(), "the formula of the cell " + at).str());
    });
  });
}

}  // namespace

Workbook ReadXlsxBytes(std::string_view bytes, std::string name, WorksheetsRead which) {
  Archive archive(bytes);
  const pugi::xml_document workbookXml = Parse(archive, "xl/workbook.xml");
  const pugi::xml_document relsXml = Parse(archive, "xl/_rels/workbook.xml.rels");

  std::map<std::string, std::string> targets;
  std::string sharedStrings;
  EachChild(relsXml.document_element(), "Relationship", [&](const pugi::xml_node& rel) {
    const char* id = Attribute(rel, "Id");
    const char* target = Attribute(rel, "Target");
    const char* type = Attribute(rel, "Type");
    if (id == nullptr || target == nullptr) Damaged("a relationship of the workbook has no target");
    if (const char* mode = Attribute(rel, "TargetMode"); mode != nullptr && std::string_view(mode) == "External") return;
    targets[id] = PartName(target);
    if (type != nullptr && std::string_view(type).ends_with("/sharedStrings")) sharedStrings = PartName(target);
  });

  struct Listed {
    std::string name;
    std::string part;
  };
  std::vector<Listed> listed;
  const pugi::xml_node sheets = Child(workbookXml.document_element(), "sheets");
  EachChild(sheets, "sheet", [&](const pugi::xml_node& sheetNode) {
    const char* sheetName = Attribute(sheetNode, "name");
    const char* id = Attribute(sheetNode, "id");
    if (sheetName == nullptr || id == nullptr) Damaged("a worksheet has no name or no part");
    const auto target = targets.find(id);
    if (target == targets.end()) Damaged(std::string("the worksheet ") + sheetName + " has no part");
    listed.push_back({sheetName, target->second});
  });
  if (listed.empty()) Damaged("it holds no worksheet");
  if (which == WorksheetsRead::First)
    listed.resize(1);
  else if (listed.size() > static_cast<size_t>(kMostWorksheets))
    Damaged("it lists " + std::to_string(listed.size()) + " worksheets, more than the " +
            std::to_string(kMostWorksheets) + " read");

  const std::vector<SharedText> strings = SharedStrings(archive, sharedStrings);
  Workbook book(std::move(name), Workbook::Empty{});
  Counts counts;
  for (const Listed& sheet : listed) {
    Worksheet* read = nullptr;
    try {
      read = &book.AddWorksheet(sheet.name);
    } catch (const RuntimeError&) {
      Damaged("a worksheet has the name \"" + sheet.name + "\", empty, too long or taken");
    }
    ReadSheet(archive, sheet.part, strings, *read, counts);
  }
  return book;
}

Workbook ReadXlsx(const std::filesystem::path& path, WorksheetsRead which) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec))
    throw RuntimeError(err::FileNotFound, "File not found: " + path.string());
  try {
    // The whole file is held while it is read, so its size is held to the
    // limit first.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kLargestWorkbookFile)
      Damaged("the file is " + std::to_string(size) + " bytes, more than the " + std::to_string(kLargestWorkbookFile) +
              " a workbook may be");
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) throw RuntimeError(err::PathFileAccess, "Cannot read " + path.string());
    return ReadXlsxBytes(bytes, path.stem().string(), which);
  } catch (const RuntimeError& error) {
    if (error.number() != kDamagedWorkbook) throw;
    throw RuntimeError(kDamagedWorkbook, path.filename().string() + ": " + error.description());
  }
}

}  // namespace rovindel::sheet
