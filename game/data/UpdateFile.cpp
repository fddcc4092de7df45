/*
 * Parses a downloaded XML body into a version and optional mission text. The version is the first
 * child of the root, found by position, and the missions are found by name. Mission text is
 * validated before it is accepted, so a caller that gets a result can install the body.
 */
#include "game/data/UpdateFile.h"

#include <charconv>

#include <pugixml.hpp>

#include "game/data/MissionReader.h"

namespace {

bool isText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// The text of every text node under `node`, in document order (walked without recursion).
std::string innerText(const pugi::xml_node& node) {
    if (isText(node)) return node.value();
    std::string out;
    pugi::xml_node n = node.first_child();
    // Goes down to the first child where there is one, otherwise climbs until a node has a next
    // sibling. Text 1, a child holding 2, then text 3 gives "123".
    while (n) {
        if (isText(n)) out += n.value();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != node && !n.next_sibling()) n = n.parent();
        // Stops when the climb is back at the start node; going on would take in text from its
        // siblings.
        if (!n || n == node) break;
        n = n.next_sibling();
    }
    return out;
}

std::optional<int> wholeNumber(std::string_view text) {
    const char* spaces = " \t\r\n";
    std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(spaces) - first + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses leftovers such as the "a" in "12a", and numbers outside the int range.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<UpdateFile> UpdateFile::parse(std::string_view body, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(body.data(), body.size());
    if (!parsed) {
        error = std::string("not an XML document: ") + parsed.description();
        return std::nullopt;
    }
    // By default pugixml makes no nodes for the declaration, comments or white space between tags,
    // so these are not mistaken for the root or the version.
    pugi::xml_node last = doc.last_child();
    pugi::xml_node first = last.first_child();
    if (!first) {
        error = "no version in the document";
        return std::nullopt;
    }
    std::string versionText = innerText(first);
    std::optional<int> version = wholeNumber(versionText);
    if (!version) {
        // Quotes at most 40 characters, which keeps the message short for a long text.
        error = "version is not a whole number: \"" + versionText.substr(0, 40) + "\"";
        return std::nullopt;
    }
    UpdateFile file;
    file.version = *version;
    if (pugi::xml_node missions = last.child("missions")) {
        std::string text = innerText(missions);
        // An empty string means the missions would read. Otherwise the whole file is refused, even
        // with a good version.
        std::string problem = MissionReader::Validate(text);
        if (!problem.empty()) {
            error = "mission data would not read: " + problem;
            return std::nullopt;
        }
        file.missions = std::move(text);
    }
    return file;
}
