/*
 * Builds the notice from two parsed metadata files: the set's info supplies the author, licence
 * and addresses, the npm package its name and version. A set under another licence is refused,
 * because the fixed wording appended at the end would not apply to it.
 */
#include "tools/baker/EmojiLicence.h"

#include "engine/json/Document.h"
#include "tools/baker/BakeError.h"

namespace baker {

namespace {

// The raw string keeps its line breaks exactly as they stand, so reindenting these lines would
// change the written notice.
const char* const kMitBody =
    R"(Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
)";

}  // namespace

std::string EmojiLicence::text(const std::string& infoJson, const std::string& packageJson,
                               const std::string& source) {
    using engine::json::Document;
    // The suffix tells which of the two files a parse error came from.
    Document infoFile = Document::parse(infoJson, source + " info.json");
    Document packageFile = Document::parse(packageJson, source + " package.json");
    const nlohmann::json& info = infoFile.root().raw();
    const nlohmann::json& package = packageFile.root().raw();
    // The JSON pointer reaches into the nested object. A missing field yields an empty string, so
    // metadata without a licence is refused as well.
    std::string spdx = info.value("/license/spdx"_json_pointer, std::string());
    if (spdx != "MIT")
        throw BakeError(source + ": expected the MIT licence, found \"" + spdx + "\"");
    std::string holder = info.value("/author/name"_json_pointer, std::string());
    // A set named Foo in package foo-icons at version 1.2.0 gives "Foo pictures, from the npm
    // package foo-icons 1.2.0".
    std::string text = info.value("name", std::string()) + " pictures, from the npm package " +
                       package.value("name", std::string()) + " " +
                       package.value("version", std::string()) + "\n";
    text += "Source: " + info.value("/author/url"_json_pointer, std::string()) + "\n";
    text += "Licence: MIT, " + info.value("/license/url"_json_pointer, std::string()) + "\n\n";
    text += "MIT License\n\nCopyright (c) " + holder + ".\n\n" + kMitBody;
    return text;
}

}  // namespace baker
