#include "platform/sheet/xlsx_check.h"

#include <zip.h>

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <vector>

namespace rovindel::sheet {

namespace {

// The parts every workbook the library writes holds, besides its sheets.
constexpr const char* kRequiredParts[] = {
    "[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
};

bool IsXml(const std::string& name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

}  // namespace

std::string XlsxFault(const std::filesystem::path& file, int worksheets) {
  int error = 0;
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error),
                                                             zip_discard);
  if (!archive) {
    zip_error_t e;
    zip_error_init_with_code(&e, error);
    const std::string why = zip_error_strerror(&e);
    zip_error_fini(&e);
    return "it is not a whole archive (" + why + ")";
  }
  std::set<std::string> required(std::begin(kRequiredParts), std::end(kRequiredParts));
  for (int i = 1; i <= worksheets; ++i) required.insert("xl/worksheets/sheet" + std::to_string(i) + ".xml");

  const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < entries; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
      return "an entry of its archive cannot be read";
    const std::string name = stat.name;
    required.erase(name);
    std::vector<char> content(static_cast<size_t>(stat.size));
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> part(
        zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0), zip_fclose);
    // Reading to the end checks the part's checksum.
    if (!part || zip_fread(part.get(), content.data(), content.size()) != static_cast<zip_int64_t>(content.size()))
      return "its part " + name + " cannot be read";
    char beyond;
    if (zip_fread(part.get(), &beyond, 1) != 0) return "its part " + name + " cannot be read";
    if (!IsXml(name)) continue;
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer(content.data(), content.size());
    if (!parsed || !xml.document_element())
      return "its part " + name + " is not whole (" + (content.empty() ? "empty" : parsed.description()) + ")";
  }
  if (!required.empty()) return "its part " + *required.begin() + " is missing";
  return {};
}

}  // namespace rovindel::sheet
