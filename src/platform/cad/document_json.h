// Documents as readable JSON files: the feature tree with every feature's
// references, options and parameters, each sketch's entities, relations and
// dimensions, and the custom properties; an assembly's components (each part
// file by its path relative to the assembly's folder) and mates, whose sides
// name a component and its entity. Entities refer to each other by id.
// The open sketch and the selection are not part of a file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cad/document.h"

namespace rovindel::cad {

// Components' files are written relative to `folder`, by default the
// folder of the document's own file.
std::string DocumentToJson(const Document& document, const std::filesystem::path& folder = {});
// Fails with error 321 when the text is not a document this layer wrote.
// An assembly's part files are read from `folder`; a missing one fails with
// error 53 naming it.
std::unique_ptr<Document> DocumentFromJson(std::string_view text, const std::filesystem::path& folder = {});
// Fails with error 53 when the file, or a part file of an assembly, is
// missing, 321 when it cannot be read.
std::unique_ptr<Document> LoadDocument(const std::filesystem::path& path);

}  // namespace rovindel::cad
