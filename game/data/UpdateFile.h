#pragma once
#include <optional>
#include <string>
#include <string_view>

// A data file as the update server sends it: an XML document whose last child's first child
// holds the version number (<update><version>3</version>...</update>), optionally with the
// mission file's JSON text in a <missions> element of that last child.
class UpdateFile {
public:
    int version = 0;
    // The mission file carried by the update, already checked to read whole.
    std::optional<std::string> missions;

    // nullopt with the reason in `error` for a body that is not such a document, has no
    // whole-number version or carries mission text that would not read.
    static std::optional<UpdateFile> parse(std::string_view body, std::string& error);
};
