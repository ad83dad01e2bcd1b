// Documents as readable JSON files: the feature tree with every feature's
// references, options and parameters, each sketch's entities, relations and
// dimensions, and the custom properties. Entities refer to each other by id.
// The open sketch and the selection are not part of a file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cad/document.h"

namespace rovindel::cad {

std::string DocumentToJson(const Document& document);
// Fails with error 321 when the text is not a document this layer wrote.
std::unique_ptr<Document> DocumentFromJson(std::string_view text);
// Fails with error 53 when the file is missing, 321 when it cannot be read.
std::unique_ptr<Document> LoadDocument(const std::filesystem::path& path);

}  // namespace rovindel::cad
